#include "engine/Template.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

GameObject* Instantiate(const Template& original, Transform* parent) {
    if (!original.IsValid()) {
        Log::Error("Instantiate of an empty template");
        return nullptr;
    }
    auto& engine = Engine::Instance();
    GameObject* root = GameObject::Create(original.name(), parent);
    engine.BeginConstruction();
    try {
        original.Build(*root);
    } catch (const std::exception& e) {
        Log::Error("Building template '" + original.name() + "' failed: " + e.what());
    }
    engine.EndConstruction();
    return root;
}

} // namespace engine
