/*
 * Lists a scene's living roots, skipping those still owned but no longer alive.
 */
#include "engine/Scene.h"

#include "engine/GameObject.h"

namespace engine {

// Deleting the roots needs the complete GameObject type, included here.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (const auto& root : _roots)
        if (root->IsAlive())
            out.push_back(root.get());
    return out;
}

} // namespace engine
