#pragma once
#include "engine/Component.h"

// Sends a progression event for every minute of play, counted across runs; one instance,
// kept across scene loads.
class TimeProgressionTracker : public engine::Component {
public:
    static constexpr float requiredDelayBeforeSendingEvent = 60.0f;
    static constexpr const char* playedMinutesKey = "playedMinutesKey";
    static constexpr const char* savedSecondsKey = "savedSecondsKey";
    static constexpr const char* ProgressionName = "Play_Minutes";

    static TimeProgressionTracker* CreateInstance();
    static TimeProgressionTracker* Instance();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SendStartEvent();
    void SendCompleteEvent();

    // Play time since the last completed minute.
    float currentDelayBeforeSendingEvent = 0;

private:
    bool _isInstance = false;
};
