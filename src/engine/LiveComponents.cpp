#include "engine/LiveComponents.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"

namespace engine {
// Scene rank, root index, then sibling indices down to the object.
std::vector<std::size_t> HierarchyOrderKey(const GameObject* go) {
    std::vector<std::size_t> path;
    const Transform* t = go->transform();
    for (; t->parent(); t = t->parent())
        path.push_back(static_cast<std::size_t>(t->GetSiblingIndex()));
    const GameObject* root = t->gameObject();
    const Scene* scene = root->scene();
    auto scenes = Engine::Instance().LoadedScenes();
    auto rank = static_cast<std::size_t>(std::find(scenes.begin(), scenes.end(), scene) - scenes.begin());
    std::size_t rootIndex = 0;
    if (scene) {
        auto roots = scene->GetRootGameObjects();
        rootIndex = static_cast<std::size_t>(std::find(roots.begin(), roots.end(), root) - roots.begin());
    }
    path.push_back(rootIndex);
    path.push_back(rank);
    std::reverse(path.begin(), path.end());
    return path;
}

bool IsFoundInScenes(const Component* c) {
    return c->IsAlive() && c->gameObject()->IsAlive() && c->gameObject()->scene() && c->isActiveAndEnabled();
}

bool ComesBeforeInHierarchy(const GameObject* a, const GameObject* b) {
    return HierarchyOrderKey(a) < HierarchyOrderKey(b);
}

} // namespace engine
