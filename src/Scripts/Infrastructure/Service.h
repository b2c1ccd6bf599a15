#pragma once
#include "Scripts/Infrastructure/ICoroutineRunner.h"
#include "engine/Event.h"

// Base of every game service.
class Service {
public:
    virtual ~Service() = default;

    // Called once by AllServices::RegisterSingle, right after construction.
    virtual void Initalize();

    // The boot object: the first live scene component that implements ICoroutineRunner,
    // or an empty handle while there is none.
    static CoroutineRunnerRef FindBootObject();
    // The boot object's per-frame event, or null while there is no boot object.
    static engine::Event<>* FindBootUpdateEvent();

protected:
    CoroutineRunnerRef coroutineRunner;
};
