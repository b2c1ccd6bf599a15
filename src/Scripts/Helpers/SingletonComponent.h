#pragma once
#include "engine/Component.h"
#include "engine/Object.h"

// A component type with one reachable instance: the last one created.
template <class T> class SingletonComponent : public engine::Component {
public:
    // Null once that instance is destroyed.
    static T* Instance() { return _instance().get(); }

    void Awake() override { _instance() = GetComponent<T>(); }

private:
    static engine::Ref<T>& _instance() {
        static engine::Ref<T> instance;
        return instance;
    }
};
