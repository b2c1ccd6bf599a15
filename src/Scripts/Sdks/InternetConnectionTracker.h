#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"

// Polls the device's reachability once a second; one instance, kept across scene loads.
class InternetConnectionTracker : public engine::Component {
public:
    // The living tracker, or null.
    static InternetConnectionTracker* Instance();
    // False until the first poll.
    bool IsInternetAvailiable() const { return isInternetAvailiable; }
    engine::Event<bool> OnInternetConnectionChanged;

    // The current reachability: a carrier data network or a local area network.
    static bool IsInternetAvailable();

    void Awake() override;
    void Start() override;

private:
    engine::Routine Poll();
    bool isInternetAvailiable = false;
};
