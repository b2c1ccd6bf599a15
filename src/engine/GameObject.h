#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/ComponentCast.h"
#include "engine/Object.h"

namespace engine {

class Component;
class Transform;
class Scene;

bool IsLiveComponent(const Component* c);

// A scene object: owns its components and, through its transform, its children.
class GameObject : public Object {
public:
    // Makes an object at the root of the active scene, or under `parent`.
    static GameObject* Create(const std::string& name = "GameObject", Transform* parent = nullptr);
    // The same with a transform of another kind (a UI rectangle).
    template <class TTransform>
    static GameObject* CreateWith(const std::string& name, Transform* parent = nullptr);

    ~GameObject() override;

    Transform* transform() const { return _transform; }
    Scene* scene() const;

    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return _tag == tag; }
    int layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    template <class T, class... Args> T* AddComponent(Args&&... args);
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    // Calls `f` with each live component of type T here, in order; a bool-returning
    // `f` stops the walk by returning true. Says whether it was stopped. Builds nothing.
    template <class T, class F> bool ForEachComponent(F&& f) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    // Visits this object and every descendant, parents first, until `f` returns true;
    // says whether it did. Inactive branches are skipped unless asked for.
    template <class F> bool WalkUntil(F&& f, bool includeInactive) const;
    // The same over the loaded scenes, active scene first, in hierarchy order.
    template <class F> static bool WalkScenesUntil(F&& f, bool includeInactive);

    static GameObject* Find(const std::string& name);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

private:
    friend class Engine;
    friend class Transform;
    friend class Scene;
    explicit GameObject(std::string name);
    static GameObject* Make(const std::string& name, Transform* parent, std::unique_ptr<Transform> transform);
    Component* Attach(std::unique_ptr<Component> component);
    // Runs OnEnable/OnDisable after this object's activity in the hierarchy changed.
    void PropagateActivation(bool active);
    // Visits this object and every descendant, parents first.
    template <class F> void Walk(F&& f, bool includeInactive) const;

    static std::array<const Scene*, 2> LoadedScenes();
    static std::size_t RootCount(const Scene* scene);
    static GameObject* RootAt(const Scene* scene, std::size_t i);
    std::size_t ChildCount() const;
    GameObject* ChildAt(std::size_t i) const;
    GameObject* ParentObject() const;

    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    // activeInHierarchy is asked for every component every frame; the answer holds until
    // an object is switched on or off or moved to another parent.
    static inline std::uint64_t s_hierarchyVersion = 1;
    mutable std::uint64_t _activeCacheVersion = 0;
    mutable bool _activeInHierarchyCache = false;
    Scene* _scene = nullptr; // roots only; children ask their root
};

template <class TTransform> GameObject* GameObject::CreateWith(const std::string& name, Transform* parent) {
    static_assert(std::is_base_of_v<Transform, TTransform>);
    return Make(name, parent, std::make_unique<TTransform>());
}

template <class T, class... Args> T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T, class F> bool GameObject::ForEachComponent(F&& f) const {
    // The transform is the first component, and transforms derive from Component alone:
    // when T is not on that line it is passed over without asking its type (the press
    // raycast asks on every object under a canvas).
    constexpr bool mayBeTransform = std::is_base_of_v<T, Transform> || std::is_base_of_v<Transform, T>;
    // Index loop: a visitor may add components.
    for (std::size_t i = mayBeTransform ? 0 : 1; i < _components.size(); ++i) {
        Component* c = _components[i].get();
        if (!IsLiveComponent(c))
            continue;
        T* t = detail::ComponentCast<T>(c);
        if (!t)
            continue;
        if constexpr (std::is_same_v<std::invoke_result_t<F&, T*>, bool>) {
            if (f(t))
                return true;
        } else {
            f(t);
        }
    }
    return false;
}

template <class T> T* GameObject::GetComponent() const {
    T* found = nullptr;
    ForEachComponent<T>([&found](T* t) {
        found = t;
        return true;
    });
    return found;
}

template <class T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    ForEachComponent<T>([&out](T* t) { out.push_back(t); });
    return out;
}

template <class F> bool GameObject::WalkUntil(F&& f, bool includeInactive) const {
    if (!IsAlive() || (!includeInactive && !_activeSelf))
        return false;
    if (f(const_cast<GameObject*>(this)))
        return true;
    // Index loop: a visitor may add children.
    for (std::size_t i = 0; i < ChildCount(); ++i)
        if (ChildAt(i)->WalkUntil(f, includeInactive))
            return true;
    return false;
}

template <class F> bool GameObject::WalkScenesUntil(F&& f, bool includeInactive) {
    for (const Scene* scene : LoadedScenes())
        // Index loop: a visitor may add roots.
        for (std::size_t i = 0; i < RootCount(scene); ++i)
            if (RootAt(scene, i)->WalkUntil(f, includeInactive))
                return true;
    return false;
}

template <class F> void GameObject::Walk(F&& f, bool includeInactive) const {
    WalkUntil(
        [&f](GameObject* go) {
            f(go);
            return false;
        },
        includeInactive);
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    WalkUntil([&](GameObject* go) { return (found = go->GetComponent<T>()) != nullptr; }, includeInactive);
    return found;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    Walk([&out](GameObject* go) { go->ForEachComponent<T>([&out](T* t) { out.push_back(t); }); },
         includeInactive);
    return out;
}

template <class T> T* GameObject::GetComponentInParent() const {
    for (const GameObject* go = this; go; go = go->ParentObject())
        if (auto* c = go->GetComponent<T>())
            return c;
    return nullptr;
}

} // namespace engine

#include "engine/Transform.h"
