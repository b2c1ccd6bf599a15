#pragma once
#include <memory>
#include <vector>

#include "Scripts/Configs/AIConfig.h"
#include "Scripts/Configs/EmptyConfigs.h"
#include "Scripts/Infrastructure/Templates/PlayerAIState.h"

// Priority-ordered bot states: a state becomes the working one unless a working state of a
// smaller priority value holds on.
class PlayerAILogic {
public:
    // Takes the root configuration's AIConfig (its defaults before the configuration is loaded)
    // and starts with one PlayerAIExample.
    explicit PlayerAILogic(::LevelAIConfig levelAIConfig);

    void TickStates();
    // False while a working state has a smaller priority value; otherwise every state stops
    // and `newState` works (a working state of equal priority, itself included, is replaced).
    // A state handed in from outside the list must outlive its time as the working state.
    bool TryActivateState(PlayerAIState* newState);
    // The turn delta while a state works, else 0.
    float GetTargetDistanceDelta() const;

    const ::AIConfig& AIConfig() const { return _aiConfig; }
    const ::LevelAIConfig& LevelAIConfig() const { return _levelAIConfig; }
    const std::vector<std::unique_ptr<PlayerAIState>>& PlayerAIStates() const { return _playerAIStates; }
    PlayerAIState* WorkingState() const { return _workingState; }

private:
    bool AnyWorking() const;

    ::AIConfig _aiConfig;
    ::LevelAIConfig _levelAIConfig;
    float _currTurnDelta = 0;
    std::vector<std::unique_ptr<PlayerAIState>> _playerAIStates;
    PlayerAIState* _workingState = nullptr;
};
