/*
 * Fires the hide trigger and moves straight on to the waiting state within the same call. A
 * missing animator skips only the trigger, so the cycle keeps going.
 */
#include "Scripts/IngameAds/StateMachine/HideAdState.h"

#include "Scripts/IngameAds/IngameBallonsVideo.h"
#include "Scripts/IngameAds/StateMachine/GadsmeStateMachine.h"
#include "Scripts/IngameAds/StateMachine/WaitingGadsmeState.h"

HideAdState::HideAdState(engine::Animator* gadsmeAdPlacementAnimator, GadsmeStateMachine* stateMachine)
    : _stateMachine(stateMachine), _gadsmeAdPlacementAnimator(gadsmeAdPlacementAnimator),
      _hide(engine::Animator::StringToHash(IngameBallonsVideo::HideTriggerKey)) {}

void HideAdState::Enter() {
    if (_gadsmeAdPlacementAnimator)
        _gadsmeAdPlacementAnimator->SetTrigger(_hide);
    _stateMachine->Enter<WaitingGadsmeState>();
}
