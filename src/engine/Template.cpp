/*
 * Turns a template into a live object tree: the root is made first, then the template's builder
 * fills it in between the engine's BeginConstruction and EndConstruction.
 */
#include "engine/Template.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

GameObject* Template::MakeRoot(Transform* parent) const {
    return _makeRoot ? _makeRoot(_name, parent) : GameObject::Create(_name, parent);
}

GameObject* Instantiate(const Template& original, Transform* parent) {
    if (!original.IsValid()) {
        Log::Error("Instantiate of an empty template");
        return nullptr;
    }
    auto& engine = Engine::Instance();
    GameObject* root = original.MakeRoot(parent);
    engine.BeginConstruction();
    try {
        original.Build(*root);
    } catch (const std::exception& e) {
        // After a std::exception the construction phase is still closed, and the caller gets the
        // partly built root, not null.
        Log::Error("Building template '" + original.name() + "' failed: " + e.what());
    }
    engine.EndConstruction();
    return root;
}

} // namespace engine
