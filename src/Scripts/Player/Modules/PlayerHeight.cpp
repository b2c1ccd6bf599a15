/*
 * Moves a character's height up by lifts and back down on a reset. AddHeight starts or queues a
 * lift, ScalingRoutine runs it as a tween, OnHeightStep applies each step, and BookRoutineEnd pays
 * the mass. For the local player OweRoutine registers that payment when the result is known, so it
 * can be made early but only once. ResetHeight overtakes whatever is running: it raises
 * _resetGeneration, and an older routine that sees the new number leaves without touching the
 * shared flags.
 */
#include "Scripts/Player/Modules/PlayerHeight.h"

#include <cmath>

#include "Scripts/Configs/MainGameConfig.h"
#include "Scripts/Helpers/ConvertHelper.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/Boosters/BoostersService.h"
#include "Scripts/MyServices/Currency/CurrencyService.h"
#include "Scripts/MyServices/Rewards/PendingGrant.h"
#include "Scripts/MyServices/Rewards/RewardsService.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "Scripts/MyServices/Tutorials/TutorialsService.h"
#include "Scripts/Player/Bots/PlayerAIValues.h"
#include "Scripts/Player/ILevelManager.h"
#include "Scripts/Player/Modules/PlayerAnimator.h"
#include "Scripts/Player/Modules/PlayerAutoLifting.h"
#include "Scripts/Player/Modules/PlayerCamera.h"
#include "Scripts/Player/Modules/PlayerItems.h"
#include "Scripts/Player/Modules/PlayerSkin.h"
#include "Scripts/Player/PlayerController.h"
#include "Scripts/Player/PlayerReferences.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SaturatingAdd.h"
#include "engine/Transform.h"
#include "engine/Tweens/Tweens.h"

// The local player continues from the saved heights. A bot starts from initHeight, which must
// therefore be set before this module is built.
PlayerHeight::PlayerHeight(PlayerController* controller) : AbstractPlayerHeight(controller) {
    _currencyService = AllServices::Container().Single<CurrencyService>();
    auto* references = playerController->PlayerReferences();
    if (!playerController->IsBot()) {
        const ::DataHolder& data = dataService->DataHolder();
        _currentHeight = data.lastHeight;
        _lastMaxHeight = data.lastMaxHeight;
        // Scale() works from _currentHeight, so the saved height has to be loaded first.
        if (references && references->skinHolder)
            references->skinHolder->SetLocalScale(engine::Vector3::one() * Scale());
    } else {
        auto* values = playerController->PlayerAIValues();
        const float initHeight = values ? values->initHeight : 0.0f;
        _currentHeight = initHeight;
        // Gives the bot a best height above its start: an initHeight of 10 yields a best between
        // 12 and 15.
        _lastMaxHeight = initHeight * engine::Random::Range(1.2f, 1.5f);
    }
}

bool PlayerHeight::IsLocal() const {
    return !playerController->IsBot();
}

bool PlayerHeight::IsCurrentlyHighestHeight() const {
    // Drawing level with the best counts as highest. Until the saved game has a high score the
    // answer is true at any height.
    return _lastMaxHeight <= _currentHeight || !dataService->DataHolder().hasHighScore;
}

float PlayerHeight::Scale() const {
    const float scaleToHeight = playersConfig ? playersConfig->scaleToHeight : 0.0f;
    // With scaleToHeight 50, a height of 100 gives scale 2. Without a positive setting the height
    // itself is the scale, which avoids a division by zero.
    return scaleToHeight > 0 ? _currentHeight / scaleToHeight : _currentHeight;
}

void PlayerHeight::AddHeight(bool isAuto) {
    if (!isAuto) {
        // The count includes the lift in progress: with a maximum of 3, one lift can run while two
        // wait, and further taps are dropped.
        if (_manualLiftsLeft >= playersConfig->addingHeightQueueMaxSize)
            return;
        _manualLiftsLeft += 1;
    } else if (_manualLiftsLeft > 0) {
        // An automatic lift gives way while manual ones are outstanding and is never queued.
        return;
    }
    // Only one routine may drive the height. A tap made during a manual lift has been counted
    // above, and ScalingRoutine starts its lift when the current one ends.
    if (_isScaling)
        return;
    playerController->StartCoroutine(ScalingRoutine(playerController->GetHeightIncreaseAmount(), 0));
}

float PlayerHeight::GainCurveX() const {
    // No lifts to spread the curve over: stay at its start rather than divide by zero.
    if (playersConfig->heightGainLifts <= 0)
        return 0.0f;
    // Lifts since the last reset as a share of heightGainLifts: 5 of 20 gives 0.25. The result is
    // not capped, so it passes 1 after the twentieth lift.
    return static_cast<float>(dataService->DataHolder().playerSportObjectsData.afterResetLifts) /
           static_cast<float>(playersConfig->heightGainLifts);
}

engine::Routine PlayerHeight::ScalingRoutine(float amount, float delay) {
    // Only a reset starts a routine while _isResetting is set: that routine is the shrink.
    const bool isShrink = _isResetting;
    // Remembered to notice a later reset. Each co_await lets other code run, so the number is
    // compared again after the waits.
    const int generation = _resetGeneration;
    _isScaling = true;
    // A sale's shrink counts as done from the sale on: the mass it follows is sold already.
    std::shared_ptr<PendingGrant> due = isShrink ? OweRoutine(_currentHeight + amount, amount) : nullptr;
    co_await engine::WaitForSeconds(delay);
    // The newer reset has its own routine, which now owns _isScaling and _isResetting, so they are
    // left as they are.
    if (generation != _resetGeneration)
        co_return;

    RaiseOneTimeHeightAdded();
    if (amount > 0)
        if (auto* animator = playerController->Modules().Single<PlayerAnimator>())
            animator->BendArm();

    const float duration = amount > 0 ? playerController->GetLiftDuration() : 1.0f;
    float gain = amount;
    // The curve changes only the height gained; the mass is still paid for amount. With amount 10
    // and a factor of 1.5 the height grows by 15 and the mass is that of 10. Bots skip the curve.
    if (IsLocal() && amount > 0) {
        // While any booster runs the lift follows the rewarded curve.
        const auto* boosters = AllServices::Container().Single<BoostersService>();
        const bool anyBooster = boosters && boosters->IsAnyBoosterActive();
        const auto& curve = anyBooster ? playersConfig->rwHeightGainCurve : playersConfig->heightGainCurve;
        const float factor = curve.Evaluate(GainCurveX());
        if (std::isfinite(factor))
            gain = factor * amount;
    }
    // A gain that is not finite would spoil every later height, so the routine then runs without
    // changing it.
    if (!std::isfinite(gain))
        gain = 0;

    auto* references = playerController->PlayerReferences();
    engine::Transform* skinHolder = references ? references->skinHolder.get() : nullptr;
    // A fixed copy, because the tween's steps overwrite _currentHeight while it runs.
    const float from = _currentHeight;
    // A lift can be owed only now, when its gain and therefore its end height are known.
    if (!isShrink)
        due = OweRoutine(from + gain, amount);
    // The skinHolder is the handle by which ResetHeight finds and kills this tween.
    engine::Tween tween =
        engine::Tweens::To([from] { return from; }, [this](float value) { OnHeightStep(value); }, from + gain,
                           duration)
            .SetEase(engine::Ease::OutSine)
            .SetTarget(skinHolder);
    while (tween.IsActive()) {
        // Without a skinHolder ResetHeight has nothing to kill the tween by, so the lift stops its
        // own.
        if (!isShrink && _isResetting) {
            tween.Kill();
            break;
        }
        co_await engine::NextFrame();
    }

    // A killed tween leaves the loop just as a finished one does; this test tells them apart.
    if (generation != _resetGeneration || (!isShrink && _isResetting))
        co_return; // overtaken by a sale: no mass, no bookkeeping
    if (isShrink && _isResetting)
        if (auto* camera = playerController->Modules().Single<PlayerCamera>())
            camera->ResetLockFarClipPlane();

    // Booked already when the game was saved on a pause while it ran.
    if (!due || due->Claim())
        BookRoutineEnd(amount);

    // This was the last manual lift. The automatic timer starts afresh from here, before the count
    // drops to 0 and automatic lifts are let in again.
    if (_manualLiftsLeft == 1)
        if (auto* autoLifting = playerController->Modules().Single<PlayerAutoLifting>())
            autoLifting->ResetNextLiftTime(false);
    if (_manualLiftsLeft > 0)
        _manualLiftsLeft -= 1;
    // Both flags must be cleared before the next lift starts below, since a routine that finds
    // _isResetting set takes itself for a shrink.
    _isScaling = false;
    _isResetting = false;

    // The introduction moves on once the lifts have paid for the second sport object.
    if (auto* tutorials = AllServices::Container().Single<TutorialsService>()) {
        const auto& items = dataService->MainGameConfig().playersConfig.playerItemConfigs;
        // The size test comes first because items[1] exists only with two or more entries.
        if (items.size() > 1 && _currencyService &&
            _currencyService->GetCurrencyAmount(CurrencyID::Mass) >= items[1].price &&
            tutorials->IsStepAndType(TutorialType::Introduce, 0))
            tutorials->MoveToNextStep(false);
    }

    // Runs the queue down one lift at a time: 3 taps go 3, 2, 1, 0. The amount is asked for again,
    // so a change made during the last lift counts for the next.
    if (_manualLiftsLeft > 0)
        playerController->StartCoroutine(ScalingRoutine(playerController->GetHeightIncreaseAmount(), 0));
}

// Reached from the end of a routine or from its pending grant; claiming the grant keeps the two
// from both paying. Bots earn nothing.
void PlayerHeight::BookRoutineEnd(float amount) {
    if (!IsLocal())
        return;
    if (amount > 0 && _currencyService)
        _currencyService->AddCurrency(CurrencyID::Mass, ConvertHelper::HeightToMass(amount, playerController),
                                      nullptr, true);
    // Every booked routine of the local player is counted, also one that pays no mass.
    int& lifts = dataService->DataHolder().playerSportObjectsData.afterResetLifts;
    lifts = engine::SaturatingAdd(lifts, 1);
}

// Returns null for a bot, and ScalingRoutine then books directly. The values are captured at the
// start, so an early grant pays the routine in full: from 10 with a gain of 15, the saved height
// becomes 25 at once.
std::shared_ptr<PendingGrant> PlayerHeight::OweRoutine(float endHeight, float amount) {
    if (!IsLocal())
        return nullptr;
    // Granted only while this module holds it, so `this` is alive whenever it runs.
    _due = std::make_shared<PendingGrant>([this, endHeight, amount] {
        dataService->DataHolder().lastHeight = endHeight;
        BookRoutineEnd(amount);
    });
    _dueHeight = endHeight;
    if (auto* rewards = AllServices::Container().Single<RewardsService>())
        rewards->KeepPending(_due);
    return _due;
}

// Settles a routine that is cut off when the modules are torn down, while this object can still be
// used by the grant.
void PlayerHeight::Teardown() {
    if (_due)
        _due->GrantOnce();
}

void PlayerHeight::OnHeightStep(float value) {
    // Skipping such a value keeps the last usable height.
    if (!std::isfinite(value))
        return;
    _currentHeight = value;
    if (playerController->IsBot()) {
        auto* values = playerController->PlayerAIValues();
        // A bot stops growing at a multiple of its starting height: an initHeight of 10 with
        // increaseHeightAmount 3 caps it at 30. The tween goes on, but the height stays at the
        // cap.
        const float limit = (values ? values->initHeight : 0.0f) *
                            dataService->MainGameConfig().aiConfig.increaseHeightAmount;
        _currentHeight = std::min(value, limit);
    } else {
        // Once booked early the saved game keeps the routine's end, with the mass it paid.
        dataService->DataHolder().lastHeight = _due && _due->granted() ? _dueHeight : value;
        if (ILevelManager* level = playerController->LevelManager())
            level->UpdateSkybox();
    }
    // Comes last because the body's scale and the listeners depend on the height set above.
    ApplyHeightStep();
}

// The order matters: the old tween is killed and the old payment claimed before the shrink starts,
// because the shrink's routine replaces _due with its own.
void PlayerHeight::ResetHeight() {
    auto* references = playerController->PlayerReferences();
    if (references && references->skinHolder)
        engine::Tweens::Kill(references->skinHolder.get());
    _manualLiftsLeft = 0;
    _isScaling = false;
    // Set before StartCoroutine, as ScalingRoutine reads this flag and the generation on entry.
    _isResetting = true;
    ++_resetGeneration;
    // The lift a sale cuts short pays nothing, whatever happens to the level next.
    if (_due)
        _due->Claim();

    if (playerController->IsBot()) {
        auto* values = playerController->PlayerAIValues();
        const float initHeight = values ? values->initHeight : 0.0f;
        // The bot waits for two lift durations before it shrinks. The distance is worked out now
        // and still fits then, since the killed tween no longer moves the height.
        playerController->StartCoroutine(
            ScalingRoutine(initHeight - _currentHeight, 2 * playerController->GetLiftDuration()));
    } else {
        if (auto* camera = playerController->Modules().Single<PlayerCamera>())
            camera->LockFarPlaneClip();
        ::DataHolder& data = dataService->DataHolder();
        // A stored best counts only once a high score exists. With 40 stored and a current height
        // of 25, the best is 40 if the flag is set and 25 if not.
        const float best = data.hasHighScore ? std::max(_lastMaxHeight, _currentHeight) : _currentHeight;
        _lastMaxHeight = best;
        data.lastMaxHeight = best;
        data.hasHighScore = true;
        if (auto* skin = playerController->Modules().Single<PlayerSkin>())
            skin->UpdateHeightThreshold(false);
        // The amount is the distance to startHeight, negative for a shrink: from 25 down to a
        // start of 1 it is -24.
        playerController->StartCoroutine(ScalingRoutine(playersConfig->startHeight - _currentHeight, 0));
    }

    if (auto* autoLifting = playerController->Modules().Single<PlayerAutoLifting>())
        autoLifting->ResetNextLiftTime(false);
    // Raised after the new best height is stored, so listeners can already read it.
    RaiseHeightAdded();
    // GainCurveX goes back to 0, so the gain curve begins again after the reset.
    if (IsLocal())
        dataService->DataHolder().playerSportObjectsData.afterResetLifts = 0;
}
