/*
 * Finds the boot object by scanning live components for the ICoroutineRunner interface, so
 * services need not know its concrete class.
 */
#include "Scripts/Infrastructure/Service.h"

#include "Scripts/Infrastructure/IUpdateEventSource.h"
#include "engine/Engine.h"
#include "engine/FindObjects.h"

// An override that skips this base call leaves coroutineRunner empty.
void Service::Initalize() {
    coroutineRunner = FindBootObject();
}

CoroutineRunnerRef Service::FindBootObject() {
    if (!engine::Engine::Exists())
        return {};
    for (engine::Component* component : engine::FindObjectsOfType<engine::Component>())
        if (auto* runner = dynamic_cast<ICoroutineRunner*>(component))
            return CoroutineRunnerRef(component, runner);
    return {};
}

engine::Event<>* Service::FindBootUpdateEvent() {
    CoroutineRunnerRef boot = FindBootObject();
    // Casts across from the component to its other interface; an empty handle gives a null owner,
    // and the cast of null is null.
    if (auto* source = dynamic_cast<IUpdateEventSource*>(boot.Owner()))
        return &source->UpdateEvent();
    return nullptr;
}
