#include "engine/LiveComponents.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/Engine.h"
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

namespace {
std::size_t Depth(const Transform* t) {
    std::size_t depth = 0;
    for (; t->parent(); t = t->parent())
        ++depth;
    return depth;
}

// The first two places of the order key of a root: its scene's rank, then its index.
bool RootComesBefore(const GameObject* a, const GameObject* b) {
    auto& engine = Engine::Instance();
    auto rank = [&engine](const Scene* scene) {
        return scene == &engine.ActiveScene() ? 0 : scene == &engine.PersistentScene() ? 1 : 2;
    };
    const Scene* sa = a->scene();
    const Scene* sb = b->scene();
    if (rank(sa) != rank(sb))
        return rank(sa) < rank(sb);
    auto index = [](const GameObject* root, const Scene* scene) {
        return scene ? root->transform()->GetSiblingIndex() : 0;
    };
    return index(a, sa) < index(b, sb);
}
} // namespace

// The order of HierarchyOrderKey, without building the keys: asked on every lookup
// of the main camera and on every interface raycast.
bool ComesBeforeInHierarchy(const GameObject* a, const GameObject* b) {
    const Transform* ta = a->transform();
    const Transform* tb = b->transform();
    std::size_t da = Depth(ta);
    std::size_t db = Depth(tb);
    const bool aDeeper = da > db;
    for (; da > db; --da)
        ta = ta->parent();
    for (; db > da; --db)
        tb = tb->parent();
    if (ta == tb)
        return !aDeeper && a != b; // an object comes before what lies under it
    while (ta->parent() != tb->parent()) {
        ta = ta->parent();
        tb = tb->parent();
    }
    if (!ta->parent())
        return RootComesBefore(ta->gameObject(), tb->gameObject());
    return ta->GetSiblingIndex() < tb->GetSiblingIndex();
}

} // namespace engine
