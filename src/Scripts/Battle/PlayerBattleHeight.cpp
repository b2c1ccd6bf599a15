/*
 * Holds the participant's height for one battle and raises it by a tween per lift. AddHeight asks
 * the controller for the gain, ScalingRoutine runs the tween, and OnHeightStep stores each finite
 * value and applies it.
 */
#include "Scripts/Battle/PlayerBattleHeight.h"

#include <cmath>

#include "Scripts/Configs/PlayersConfig.h"
#include "Scripts/Player/Modules/PlayerAnimator.h"
#include "Scripts/Player/Modules/PlayerItems.h"
#include "Scripts/Player/Modules/PlayerSkin.h"
#include "Scripts/Player/PlayerController.h"
#include "Scripts/Player/PlayerReferences.h"
#include "engine/Transform.h"
#include "engine/Tweens/Tweens.h"

void PlayerBattleHeight::Init() {
    _currentHeight = playersConfig ? playersConfig->startHeight : 0.0f;
    if (auto* references = playerController->PlayerReferences(); references && references->skinHolder)
        references->skinHolder->SetLocalScale(engine::Vector3::one() * Scale());
    AbstractPlayerHeight::Init();
}

float PlayerBattleHeight::Scale() const {
    const float scaleToHeight = playersConfig ? playersConfig->scaleToHeight : 0.0f;
    // Height 3 with scaleToHeight 1.5 gives scale 2; without a positive scaleToHeight the height
    // itself is used, which avoids dividing by zero.
    return scaleToHeight > 0 ? _currentHeight / scaleToHeight : _currentHeight;
}

void PlayerBattleHeight::AddHeight(bool) {
    if (_isScaling)
        return;
    playerController->StartCoroutine(ScalingRoutine(playerController->GetHeightIncreaseAmount(), 0));
}

engine::Routine PlayerBattleHeight::ScalingRoutine(float amount, float delay) {
    // Set before the first wait, so another lift is refused from the moment this routine begins
    // until the tween has finished.
    _isScaling = true;
    co_await engine::WaitForSeconds(delay);
    if (auto* animator = playerController->Modules().Single<PlayerAnimator>())
        animator->BendArm();

    auto* references = playerController->PlayerReferences();
    const float from = _currentHeight;
    // A gain that is not finite becomes 0: the lift still plays for its full duration, but the
    // height stays where it was.
    const float gain = std::isfinite(amount) ? amount : 0.0f;
    engine::Tween tween =
        engine::Tweens::To([from] { return from; }, [this](float value) { OnHeightStep(value); }, from + gain,
                           playerController->GetLiftDuration())
            .SetEase(engine::Ease::OutSine)
            .SetTarget(references ? references->skinHolder.get() : nullptr);
    co_await tween.WaitForCompletion();
    _isScaling = false;
}

void PlayerBattleHeight::OnHeightStep(float value) {
    if (!std::isfinite(value))
        return;
    _currentHeight = value;
    ApplyHeightStep();
}
