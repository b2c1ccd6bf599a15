#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

// Runs timed routines for plain services on a scene object that outlives scene loads.
class ICoroutineRunner {
public:
    virtual ~ICoroutineRunner() = default;
    virtual engine::Coroutine StartCoroutine(engine::Routine routine) = 0;
};

// A runner kept without outliving it: empty once its scene object is destroyed.
class CoroutineRunnerRef {
public:
    CoroutineRunnerRef() = default;
    // `owner` is the scene object that implements `runner`.
    CoroutineRunnerRef(engine::Component* owner, ICoroutineRunner* runner) : _owner(owner), _runner(runner) {}

    ICoroutineRunner* get() const { return _owner ? _runner : nullptr; }
    ICoroutineRunner* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    engine::Component* Owner() const { return _owner.get(); }

private:
    engine::Ref<engine::Component> _owner;
    ICoroutineRunner* _runner = nullptr;
};
