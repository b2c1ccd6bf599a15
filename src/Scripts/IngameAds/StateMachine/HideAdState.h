/*
 * Declares a pass-through state that has no wait of its own and holds a back pointer to the
 * machine that owns it.
 */
#pragma once
#include "Scripts/IngameAds/StateMachine/IGadsmeState.h"
#include "engine/Object.h"
#include "engine/Rendering/Animator.h"

class GadsmeStateMachine;

// Takes the placement away and starts the cooldown.
class HideAdState : public IGadsmeState {
public:
    HideAdState(engine::Animator* gadsmeAdPlacementAnimator, GadsmeStateMachine* stateMachine);
    void Enter() override;

private:
    GadsmeStateMachine* _stateMachine;
    engine::Ref<engine::Animator> _gadsmeAdPlacementAnimator;
    int _hide;
};
