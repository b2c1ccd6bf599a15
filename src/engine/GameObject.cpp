/*
 * Builds the object tree, attaches components, and carries activation changes down the hierarchy.
 * Parents own their children through the transform, and a scene owns its roots. Whether an object
 * is effectively active is cached against a global version number, which SetActive raises before
 * it runs any handler. The searches by name and tag walk the loaded scenes and leave out inactive
 * objects.
 */
#include "engine/GameObject.h"

#include <deque>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Transform.h"

namespace engine {

bool IsLiveComponent(const Component* c) {
    return c && c->IsAlive();
}

GameObject::GameObject(std::string name) {
    Object::SetName(std::move(name));
}

GameObject::~GameObject() {
    // Children first, then our own components (the transform last).
    if (_transform)
        _transform->_children.clear();
    // Make puts the transform in first, so popping from the back destroys later components before
    // earlier ones and reaches the transform at the end.
    while (!_components.empty())
        _components.pop_back();
}

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    return Make(name, parent, std::make_unique<Transform>());
}

GameObject* GameObject::Make(const std::string& name, Transform* parent,
                             std::unique_ptr<Transform> transform) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(name));
    GameObject* go = owned.get();
    transform->_gameObject = go;
    // The transform does not go through Attach, so it is marked awake here and is not registered
    // with the engine.
    transform->_awoken = true;
    go->_transform = transform.get();
    go->_components.push_back(std::move(transform));
    if (parent) {
        go->_transform->_parent = parent;
        // Ownership goes to the parent's child list or to the active scene's roots; the raw
        // pointer returned stays valid only as long as that owner keeps the object.
        parent->_children.push_back(std::move(owned));
    } else {
        Scene& scene = Engine::Instance().ActiveScene();
        go->_scene = &scene;
        scene._roots.push_back(std::move(owned));
    }
    return go;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->_gameObject = this;
    _components.push_back(std::move(component));
    auto& engine = Engine::Instance();
    engine.RegisterComponent(c);
    // On an inactive object the component waits for PropagateActivation, unless a construction is
    // under way, when the engine is told at once.
    if (activeInHierarchy() || engine.IsConstructing())
        engine.RunAwakeAndEnable(c);
    return c;
}

std::array<const Scene*, 2> GameObject::LoadedScenes() {
    auto scenes = Engine::Instance().LoadedScenes();
    return {scenes[0], scenes[1]};
}

std::size_t GameObject::RootCount(const Scene* scene) {
    return scene->_roots.size();
}

GameObject* GameObject::RootAt(const Scene* scene, std::size_t i) {
    return scene->_roots[i].get();
}

std::size_t GameObject::ChildCount() const {
    return _transform->_children.size();
}

GameObject* GameObject::ChildAt(std::size_t i) const {
    return _transform->_children[i].get();
}

GameObject* GameObject::ParentObject() const {
    return _transform->_parent ? _transform->_parent->gameObject() : nullptr;
}

Scene* GameObject::scene() const {
    const GameObject* go = this;
    // Make sets the scene pointer on roots only, so a child finds its scene by climbing to its
    // root.
    while (go->_transform->_parent)
        go = go->_transform->_parent->gameObject();
    return go->_scene;
}

bool GameObject::activeInHierarchy() const {
    // A stale cache is refreshed by asking the parent, which refreshes its own first; repeated
    // calls at the same version cost one comparison.
    if (_activeCacheVersion != s_hierarchyVersion) {
        const Transform* parent = _transform->parent();
        _activeInHierarchyCache = _activeSelf && (!parent || parent->gameObject()->activeInHierarchy());
        _activeCacheVersion = s_hierarchyVersion;
    }
    return _activeInHierarchyCache;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active)
        return;
    bool parentActive = !_transform->_parent || _transform->_parent->gameObject()->activeInHierarchy();
    _activeSelf = active;
    // Must come before the propagation, which asks activeInHierarchy again and would otherwise
    // read the old cached answer.
    ++s_hierarchyVersion;
    // Under an inactive parent the effective state stays off either way, so only the flag is kept
    // and no handler runs.
    if (!parentActive || !IsAlive())
        return;
    PropagateActivation(active);
}

namespace {
// The lists PropagateActivation collects into, one per nesting level (a handler may
// switch other objects), kept for the next switch: pooled objects switch every frame.
struct ActivationLists {
    std::deque<std::vector<Ref<Component>>> levels; // a deque: a new level moves no other
    std::size_t depth = 0;
};
} // namespace

void GameObject::PropagateActivation(bool active) {
    auto& engine = Engine::Instance();
    auto& lists = engine.System<ActivationLists>();
    if (lists.depth == lists.levels.size())
        lists.levels.emplace_back();
    // A switch made inside a handler takes the next level, so it cannot alter the list being
    // walked here.
    std::vector<Ref<Component>>& affected = lists.levels[lists.depth];
    struct Level {
        ActivationLists& lists;
        std::vector<Ref<Component>>& affected;
        // Runs on an exception too, so the depth stays right; clearing keeps the vector's capacity
        // for the next switch.
        ~Level() {
            affected.clear();
            --lists.depth;
        }
    } level{lists, affected};
    ++lists.depth;
    // Collect first: handlers may change the hierarchy. This object and the
    // descendants whose own flag is on are the ones that change.
    auto collect = [&](auto& self, GameObject* go) -> void {
        for (auto& c : go->_components)
            if (c.get() != go->_transform)
                affected.emplace_back(c.get());
        // A child whose own flag is off is skipped with its whole subtree, since nothing below it
        // changes state.
        for (auto& child : go->_transform->_children)
            if (child->_activeSelf && child->IsAlive())
                self(self, child.get());
    };
    collect(collect, this);
    for (auto& ref : affected) {
        Component* c = ref.get();
        // An earlier handler in this loop may have destroyed the component.
        if (!c)
            continue;
        if (active) {
            // Checked again for each component, because an earlier handler may have switched this
            // object or a parent back off.
            if (c->gameObject()->activeInHierarchy())
                engine.RunAwakeAndEnable(c);
        } else {
            engine.RunDisable(c);
            // Routines are stopped after the disable step, so those started while it runs are
            // stopped as well.
            c->StopAllCoroutines();
        }
    }
}

GameObject* GameObject::Find(const std::string& name) {
    GameObject* found = nullptr;
    WalkScenesUntil(
        [&](GameObject* go) {
            if (go->name() == name)
                found = go;
            // Returning true ends the walk, so the first match in walk order wins when names
            // repeat; with no match the result is null.
            return found != nullptr;
        },
        false);
    return found;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    GameObject* found = nullptr;
    WalkScenesUntil(
        [&](GameObject* go) {
            if (go->_tag == tag)
                found = go;
            return found != nullptr;
        },
        false);
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    WalkScenesUntil(
        [&](GameObject* go) {
            if (go->_tag == tag)
                out.push_back(go);
            return false;
        },
        false);
    return out;
}

} // namespace engine
