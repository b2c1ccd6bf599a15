/*
 * Caches whether the device is online, compares that with the real reachability once a second, and
 * raises an event only when it flips. The first instance to wake claims the engine-held slot, and
 * only that one polls.
 */
#include "Scripts/Sdks/InternetConnectionTracker.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace {
struct TrackerSlot {
    engine::Ref<InternetConnectionTracker> instance;
};

TrackerSlot& Slot() {
    return engine::Engine::Instance().System<TrackerSlot>();
}
} // namespace

InternetConnectionTracker* InternetConnectionTracker::Instance() {
    if (!engine::Engine::Exists())
        return nullptr;
    return Slot().instance.get();
}

bool InternetConnectionTracker::IsInternetAvailable() {
    const engine::NetworkReachability reachability = engine::Application::internetReachability();
    return reachability == engine::NetworkReachability::ReachableViaCarrierDataNetwork ||
           reachability == engine::NetworkReachability::ReachableViaLocalAreaNetwork;
}

void InternetConnectionTracker::Awake() {
    TrackerSlot& slot = Slot();
    if (slot.instance && slot.instance.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    slot.instance = this;
    engine::Object::DontDestroyOnLoad(gameObject());
}

void InternetConnectionTracker::Start() {
    // A duplicate rejected in Awake does not hold the slot and so must not start a second poll.
    if (Slot().instance.get() == this)
        StartCoroutine(Poll());
}

engine::Routine InternetConnectionTracker::Poll() {
    while (true) {
        const bool available = IsInternetAvailable();
        // The cached value starts false, so an online device raises the event at the first poll
        // and an offline one does not.
        if (available != isInternetAvailiable) {
            // Stored before raising, so listeners that read the tracker see the value they were
            // passed.
            isInternetAvailiable = available;
            OnInternetConnectionChanged.Raise(available);
        }
        co_await engine::WaitForSeconds(1);
    }
}
