#pragma once
#include "Scripts/Player/Modules/PlayerModule.h"
#include "engine/Event.h"

// Timed automatic lifts in the battle: the bot lifts one lift after another, the local
// player after a pause (or one after another while AutoClick runs).
class PlayerBattleAutoLift : public PlayerModule {
public:
    using PlayerModule::PlayerModule;

    void Init() override;
    void OnUpdate();
    void ResetNextLiftTime();
    // Game-clock seconds of the next automatic lift.
    float NextLiftTime() const { return _nextLiftTime; }

    engine::Event<> onAutoLift;

private:
    float _nextLiftTime = 0;
    // Ends with the module, so a participant rebuilt for a restart keeps no old timer.
    engine::ScopedConnection _update;
};
