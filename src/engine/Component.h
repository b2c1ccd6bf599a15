#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class Transform;

// Base of every component. Lifecycle steps, in order: Awake (when the object is
// first active), OnEnable, Start (before the first Update), Update, LateUpdate,
// OnDisable, OnDestroy; plus the application's pause, focus and quit.
class Component : public Object {
public:
    ~Component() override;

    // A component's name is its object's name.
    const std::string& name() const override;
    void SetName(std::string name) override;

    GameObject* gameObject() const { return _gameObject; }
    Transform* transform() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    // Runs the routine on this component; it stops when the component is destroyed
    // or its object deactivated. The routine has already run up to its first wait.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& coroutine);
    void StopAllCoroutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The engine stops calling these once it finds a component without its own
    // (the base ones tell it); an override never calls them.
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Engine;
    friend class ComponentRegistry;
    static constexpr std::size_t NoSlot = static_cast<std::size_t>(-1);
    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _onEnableCalled = false;
    bool _started = false;
    bool _destroyHandled = false;
    bool _baseUpdateRan = false;
    bool _baseLateUpdateRan = false;
    std::array<std::size_t, ComponentRegistry::ListCount> _listSlots = MakeNoSlots();
    static constexpr std::array<std::size_t, ComponentRegistry::ListCount> MakeNoSlots() {
        std::array<std::size_t, ComponentRegistry::ListCount> slots{};
        slots.fill(NoSlot);
        return slots;
    }
    std::vector<std::shared_ptr<Coroutine::State>> _routines;
    void ReleaseStoppedRoutines();
};

} // namespace engine

#include "engine/GameObject.h"

namespace engine {
template <class T> T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const {
    return _gameObject->GetComponentInParent<T>();
}
} // namespace engine
