/*
 * Starts a wait for the video image to become enabled, then fires the show trigger and enters the
 * state that watches for the end. Enter returns without waiting for that to happen.
 */
#include "Scripts/IngameAds/StateMachine/ShowGadsmeState.h"

#include "Scripts/IngameAds/IngameBallonsVideo.h"
#include "Scripts/IngameAds/StateMachine/GadsmeStateMachine.h"
#include "Scripts/IngameAds/StateMachine/WaitingForHideGadsmeState.h"
#include "engine/Routine.h"

ShowGadsmeState::ShowGadsmeState(engine::Animator* gadsmeAdPlacementAnimator,
                                 GadsmeStateMachine* stateMachine, engine::Image* rawImage)
    : _stateMachine(stateMachine), _rawImage(rawImage), _gadsmeAdPlacementAnimator(gadsmeAdPlacementAnimator),
      _show(engine::Animator::StringToHash(IngameBallonsVideo::ShowTriggerKey)) {}

void ShowGadsmeState::Enter() {
    (void)WaitForVideo(_stateMachine->OwnerAlive());
}

engine::Task<> ShowGadsmeState::WaitForVideo(std::shared_ptr<const bool> ownerAlive) {
    // The token is tested first, so the members behind this are not read once the owner is gone.
    auto shown = [this, ownerAlive] { return !*ownerAlive || (_rawImage && _rawImage->enabled()); };
    co_await engine::WaitUntil(shown);
    // The wait also ends when the owner dies, and then no member may be touched.
    if (!*ownerAlive)
        co_return;
    if (_gadsmeAdPlacementAnimator)
        _gadsmeAdPlacementAnimator->SetTrigger(_show);
    _stateMachine->Enter<WaitingForHideGadsmeState>();
}
