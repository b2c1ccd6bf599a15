/*
 * Declares a state whose Enter only launches a coroutine; the move to the next state happens
 * there.
 */
#pragma once
#include <memory>

#include "Scripts/IngameAds/StateMachine/IGadsmeState.h"
#include "engine/Object.h"
#include "engine/Rendering/Animator.h"
#include "engine/Task.h"
#include "engine/UI/Image.h"

class GadsmeStateMachine;

// Brings the placement into view once the advertising service shows its video.
class ShowGadsmeState : public IGadsmeState {
public:
    ShowGadsmeState(engine::Animator* gadsmeAdPlacementAnimator, GadsmeStateMachine* stateMachine,
                    engine::Image* rawImage);
    void Enter() override;

private:
    // Takes the token by value so the coroutine keeps its own copy, valid even if this state is
    // destroyed during the wait.
    engine::Task<> WaitForVideo(std::shared_ptr<const bool> ownerAlive);

    GadsmeStateMachine* _stateMachine;
    engine::Ref<engine::Image> _rawImage;
    engine::Ref<engine::Animator> _gadsmeAdPlacementAnimator;
    int _show;
};
