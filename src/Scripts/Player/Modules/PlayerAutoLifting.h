#pragma once
#include "Scripts/Player/Modules/PlayerModule.h"
#include "engine/Event.h"

// The timer of automatic lifts: the local player lifts by itself after a pause, a bot
// lifts only once the local player has grown past its threshold.
class PlayerAutoLifting : public PlayerModule {
public:
    explicit PlayerAutoLifting(PlayerController* playerController);

    void Init() override;
    // Sets the next lift time; says whether the lift may happen now.
    bool ResetNextLiftTime(bool includingLiftDur);
    float NextLiftTime() const { return _nextLiftTime; }

    engine::Event<> onAutoLift;

private:
    void LiftWaiting();

    float _nextLiftTime = 0;
    engine::ScopedConnection _timer;
};
