#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "Scripts/Player/Modules/PlayerModule.h"

// A character's modules in registration order, fetched by type.
class AllPlayerModules {
public:
    // Appends the module; it lives as long as this list.
    template <class T> T* RegisterSingle(std::unique_ptr<T> implementation) {
        T* raw = implementation.get();
        _modules.push_back(std::move(implementation));
        return raw;
    }

    // The first registered module that is a T (or derives from it), or null.
    template <class T> T* Single() const {
        for (const auto& module : _modules)
            if (auto* found = dynamic_cast<T*>(module.get()))
                return found;
        return nullptr;
    }

    void InitializeModules();
    void TeardownModules();
    std::size_t Count() const { return _modules.size(); }

private:
    std::vector<std::unique_ptr<PlayerModule>> _modules;
};
