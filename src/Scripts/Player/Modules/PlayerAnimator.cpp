/*
 * Drives the arm animation through an animator that is assigned separately and may be absent.
 * BendArm takes the controller's lift duration, announces it to listeners, then sets the playback
 * speed before firing the trigger.
 */
#include "Scripts/Player/Modules/PlayerAnimator.h"

#include "Scripts/Configs/PlayersConfig.h"
#include "Scripts/Player/PlayerController.h"
#include "engine/Log.h"
#include "engine/Rendering/Animator.h"

int PlayerAnimator::BendingSpeedId() {
    static const int id = engine::Animator::StringToHash("BendingSpeed");
    return id;
}

int PlayerAnimator::BendId() {
    static const int id = engine::Animator::StringToHash("Bend");
    return id;
}

void PlayerAnimator::AssignAnimator(engine::Animator* animator) {
    _animator = animator;
}

void PlayerAnimator::EnableArmWeights(const std::vector<bool>& status) {
    if (!_animator)
        return;
    // Layer 0 is not touched: {true, false} gives layer 1 full weight and layer 2 none, and
    // missing entries leave their layer as it was.
    for (std::size_t i = 0; i < 2 && i < status.size(); ++i)
        _animator->SetLayerWeight(static_cast<int>(i) + 1, status[i] ? 1.0f : 0.0f);
}

float PlayerAnimator::GetSpeedModifier(float neededDuration) const {
    // A base duration of 1 s and a lift of 0.5 s give speed 2.
    return playersConfig->baseBendingArmAnimDuration / PlayerController::SafeLiftDuration(neededDuration);
}

void PlayerAnimator::BendArm() {
    if (!_animator) {
        engine::Log::Warning("Animator was not set");
        return;
    }
    const float duration = PlayerController::SafeLiftDuration(playerController->GetLiftDuration());
    onBendArm.Raise(duration);
    _animator->SetFloat(BendingSpeedId(), GetSpeedModifier(duration));
    _animator->SetTrigger(BendId());
}
