/*
 * Schedules lifts by comparing the clock with a stored next lift time on every controller update.
 * Once that time passes, ResetNextLiftTime picks the next one and decides whether onAutoLift is
 * raised now. The pause comes from the AutoClick booster first, then from the player settings, or
 * for a bot from the local player's height.
 */
#include "Scripts/Player/Modules/PlayerAutoLifting.h"

#include "Scripts/Configs/MainGameConfig.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "Scripts/Player/Bots/PlayerAIValues.h"
#include "Scripts/Player/ILevelManager.h"
#include "Scripts/Player/Modules/AbstractPlayerHeight.h"
#include "Scripts/Player/Modules/PlayerBoosters.h"
#include "Scripts/Player/Modules/PlayerUI.h"
#include "Scripts/Player/PlayerController.h"
#include "engine/Math.h"
#include "engine/Time.h"

namespace {
float LocalPlayerHeight(const PlayerController* controller) {
    ILevelManager* level = controller->LevelManager();
    PlayerController* local = level ? level->LocalPlayer() : nullptr;
    auto* height = local ? local->Modules().Single<AbstractPlayerHeight>() : nullptr;
    return height ? height->CurrentHeight() : 0.0f;
}
} // namespace

// The first automatic lift waits for at least 2 seconds after construction.
PlayerAutoLifting::PlayerAutoLifting(PlayerController* controller)
    : PlayerModule(controller), _nextLiftTime(engine::Time::time() + 2.0f) {}

void PlayerAutoLifting::Init() {
    PlayerModule::Init();
    _timer = playerController->onUpdate.Connect([this] { LiftWaiting(); });
}

void PlayerAutoLifting::LiftWaiting() {
    // The time is moved on even when a bot is refused, so it asks again after a pause and not on
    // the next frame.
    if (engine::Time::time() > _nextLiftTime && ResetNextLiftTime(true))
        onAutoLift.Raise();
}

bool PlayerAutoLifting::ResetNextLiftTime(bool includingLiftDur) {
    const float now = engine::Time::time();
    if (auto* boosters = playerController->Modules().Single<PlayerBoosters>();
        boosters && boosters->IsBoosterActive(BoosterType::AutoClick)) {
        // Applies to bots too, and the extra 0.1 s leaves a gap after the lift ends.
        _nextLiftTime = now + playerController->GetLiftDuration() + 0.1f;
        return true;
    }
    if (!playersConfig)
        return false;
    if (!playerController->IsBot()) {
        _nextLiftTime = now + playersConfig->autoLiftDelay;
        if (includingLiftDur)
            _nextLiftTime += playerController->GetLiftDuration();
        return true;
    }

    const AIConfig& ai = dataService->MainGameConfig().aiConfig;
    auto* values = playerController->PlayerAIValues();
    const float initHeight = values ? values->initHeight : 0.0f;
    const float localHeight = LocalPlayerHeight(playerController);
    // With initHeight 10, factors 0.5 and 1.5 and a local height of 10, d is halfway between 5 and
    // 15, or 0.5; delay bounds of 1 and 3 then give a 2 s pause.
    const float d = engine::Mathf::InverseLerp(initHeight * ai.startLiftingThreshold,
                                               initHeight * ai.increaseHeightAmount, localHeight);
    _nextLiftTime = now + ai.liftDelayBounds.x + d * (ai.liftDelayBounds.y - ai.liftDelayBounds.x);
    if (localHeight < initHeight * ai.startLiftingThreshold)
        return false;
    // The phrase appears only in the band from the lifting threshold up to this one; a taller
    // local player gets lifts without it.
    if (localHeight < initHeight * ai.phraseHeightThreshold)
        if (auto* ui = playerController->Modules().Single<PlayerUI>())
            playerController->StartCoroutine(ui->ShowPhraseRoutine());
    return true;
}
