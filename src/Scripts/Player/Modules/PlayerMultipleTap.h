#pragma once
#include "Scripts/Player/Modules/PlayerModule.h"
#include "engine/Event.h"

// Tap speed: fast tapping shortens the lifts; it decays back to 1 every frame.
class PlayerMultipleTap : public PlayerModule {
public:
    using PlayerModule::PlayerModule;

    void Init() override;
    void OnTap();
    // 1 for a bot, else 1 / tap speed.
    float SpeedModifier() const;
    float TapPerformance() const { return _tapPerformance; }
    // The configured ceiling; a ceiling below 1 counts as 1.
    float PerformanceMax() const;

private:
    void PerformanceDecreasing();

    float _tapPerformance = 1;
    engine::ScopedConnection _decay;
};
