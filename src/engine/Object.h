#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

// Base of everything that lives in a scene. Destroy marks it dead at once (every
// Ref to it turns null) and frees it at the end of the frame.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const std::string& name() const { return _name; }
    virtual void SetName(std::string name) { _name = std::move(name); }
    int GetInstanceID() const { return _instanceId; }

    bool IsAlive() const { return *_alive; }
    // True until destroyed (Destroy marks it dead at once).
    std::shared_ptr<const bool> AliveToken() const { return _alive; }
    // True until the memory is freed at the end of the frame.
    std::shared_ptr<const bool> ExistsToken() const { return _exists; }

    // Deferred to the end of the frame (or after `delay` seconds of game time).
    static void Destroy(Object* object, float delay = 0.0f);
    // Frees the object now. Not for use on an object whose code is running.
    static void DestroyImmediate(Object* object);
    // Keeps a root game object (or a component's object) across scene loads.
    static void DontDestroyOnLoad(Object* object);

protected:
    void MarkDead() { *_alive = false; }
    friend class Engine;
    friend class GameObject;

private:
    std::string _name;
    int _instanceId;
    std::shared_ptr<bool> _alive;
    std::shared_ptr<bool> _exists;
};

// Weak handle to an engine object: null once the object is destroyed.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _ptr(object), _alive(object ? object->AliveToken() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : _ptr(other.get()), _alive(_ptr ? _ptr->AliveToken() : nullptr) {}

    T* get() const { return (_alive && *_alive) ? _ptr : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        _ptr = nullptr;
        _alive.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* _ptr = nullptr;
    std::shared_ptr<const bool> _alive;
};

} // namespace engine
