/*
 * Checks the game clock on each onUpdate and raises onAutoLift once the next lift time has passed,
 * setting the following time first.
 */
#include "Scripts/Battle/PlayerBattleAutoLift.h"

#include "Scripts/Configs/PlayersConfig.h"
#include "Scripts/Player/Modules/PlayerBoosters.h"
#include "Scripts/Player/PlayerController.h"
#include "engine/Time.h"

void PlayerBattleAutoLift::Init() {
    PlayerModule::Init();
    _update = playerController->onUpdate.Connect([this] { OnUpdate(); });
}

void PlayerBattleAutoLift::OnUpdate() {
    if (engine::Time::time() <= _nextLiftTime)
        return;
    ResetNextLiftTime();
    onAutoLift.Raise();
}

void PlayerBattleAutoLift::ResetNextLiftTime() {
    const float now = engine::Time::time();
    auto* boosters = playerController->Modules().Single<PlayerBoosters>();
    // With a lift duration of 2 seconds, the bot or an AutoClick player waits 2.1 seconds;
    // otherwise it is autoLiftDelay plus 2.
    if ((boosters && boosters->IsBoosterActive(BoosterType::AutoClick)) || playerController->IsBot()) {
        _nextLiftTime = now + playerController->GetLiftDuration() + 0.1f;
        return;
    }
    const float delay = playersConfig ? playersConfig->autoLiftDelay : 0.0f;
    _nextLiftTime = now + delay + playerController->GetLiftDuration();
}
