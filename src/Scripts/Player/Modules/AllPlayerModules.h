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
        _resolved.clear(); // a new module may be the first of a type already asked for
        return raw;
    }

    // The first registered module that is a T (or derives from it), or null. Asked for
    // many times a frame: each type is looked for once and the answer kept.
    template <class T> T* Single() const {
        const void* key = &TypeKey<T>::tag;
        for (const auto& [type, module] : _resolved)
            if (type == key)
                return static_cast<T*>(module);
        T* found = nullptr;
        for (const auto& module : _modules)
            if ((found = dynamic_cast<T*>(module.get())))
                break;
        _resolved.emplace_back(key, found);
        return found;
    }

    void InitializeModules();
    void TeardownModules();
    std::size_t Count() const { return _modules.size(); }

private:
    template <class T> struct TypeKey { static constexpr char tag = 0; };
    std::vector<std::unique_ptr<PlayerModule>> _modules;
    mutable std::vector<std::pair<const void*, void*>> _resolved;
};
