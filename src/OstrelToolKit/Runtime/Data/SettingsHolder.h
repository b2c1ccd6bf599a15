#pragma once
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace Ostrel {

// Holds one settings asset per engine: loaded by resource path on first use,
// released on request. A missing or unfitting asset gives its defaults.
template <class T> class SettingsHolder {
public:
    static std::shared_ptr<T> Get() {
        auto& held = Slot();
        if (!held) {
            held = engine::Resources::Load<T>(T::ResourcePath);
            if (!held) {
                engine::Log::Error(std::string("Settings asset '") + T::ResourcePath +
                                   "' is missing or cannot be read; using defaults");
                held = std::make_shared<T>();
            }
        }
        return held;
    }
    static void Release() {
        Slot().reset();
        engine::Resources::Unload(T::ResourcePath);
    }
    static bool IsHeld() { return engine::Engine::Exists() && Slot() != nullptr; }

private:
    struct Holder {
        std::shared_ptr<T> value;
    };
    static std::shared_ptr<T>& Slot() { return engine::Engine::Instance().System<Holder>().value; }
};

} // namespace Ostrel
