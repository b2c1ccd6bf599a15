/*
 * Declares the timed pause between showings, whose coroutine takes its flags as shared pointers by
 * value so that they stay readable after the state is gone.
 */
#pragma once
#include <memory>

#include "Scripts/IngameAds/StateMachine/CancellationTokenSource.h"
#include "Scripts/IngameAds/StateMachine/IGadsmeState.h"
#include "engine/Task.h"

class GadsmeStateMachine;

// The cooldown between two showings; a new entry calls off the running wait.
class WaitingGadsmeState : public IGadsmeState {
public:
    WaitingGadsmeState(GadsmeStateMachine* stateMachine, int timeToNextShowInSeconds);
    void Enter() override;

    int TimeToNextShowInSeconds() const { return _timeToNextShowInSeconds; }

private:
    engine::Task<> WaitAndShow(int seconds, std::shared_ptr<const bool> cancelled,
                               std::shared_ptr<const bool> ownerAlive);

    GadsmeStateMachine* _stateMachine;
    int _timeToNextShowInSeconds;
    // Null until the first Enter, then replaced on each entry, so it belongs to the newest wait.
    std::unique_ptr<CancellationTokenSource> _cancellationTokenSource;
};
