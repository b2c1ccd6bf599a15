/*
 * Keeps a list of bot states plus a pointer to the working one, and arbitrates between them by
 * priority. TryActivateState first checks every possible blocker and only then switches flags, so
 * a refused request changes nothing. TickStates runs the listed states whether or not they are
 * working.
 */
#include "Scripts/Infrastructure/Templates/PlayerAILogic.h"

#include "Scripts/Configs/MainGameConfig.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"

PlayerAILogic::PlayerAILogic(::LevelAIConfig levelAIConfig) : _levelAIConfig(levelAIConfig) {
    auto* staticData = AllServices::Container().Single<StaticDataService>();
    // Without the service or a loaded configuration, _aiConfig keeps its defaults.
    if (const MainGameConfig* config = staticData ? staticData->TryGetMainGameConfig() : nullptr)
        _aiConfig = config->aiConfig;
    _playerAIStates.push_back(std::make_unique<PlayerAIExample>(this));
}

void PlayerAILogic::TickStates() {
    for (const auto& state : _playerAIStates)
        state->TickState();
}

bool PlayerAILogic::TryActivateState(PlayerAIState* newState) {
    if (!newState)
        return false;
    // The comparison is strict: a working state of priority 1 blocks a newcomer of 2, but not
    // another of 1.
    auto blocks = [newState](const PlayerAIState* state) {
        return state && state->IsWorking() && state->Priority() < newState->Priority();
    };
    for (const auto& state : _playerAIStates)
        if (blocks(state.get()))
            return false;
    // The working state may come from outside the list, so the loop above can miss it.
    if (blocks(_workingState))
        return false;
    // Everything is switched off before newState is switched on, because newState may itself be in
    // the list.
    for (const auto& state : _playerAIStates)
        state->Toggle(false);
    if (_workingState)
        _workingState->Toggle(false);
    _workingState = newState;
    _workingState->Toggle(true);
    return true;
}

bool PlayerAILogic::AnyWorking() const {
    for (const auto& state : _playerAIStates)
        if (state->IsWorking())
            return true;
    return _workingState && _workingState->IsWorking();
}

float PlayerAILogic::GetTargetDistanceDelta() const {
    return AnyWorking() ? _currTurnDelta : 0.0f;
}
