#pragma once
#include <vector>

#include "Scripts/Player/Modules/PlayerModule.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class Animator;
}

// The arm bend of each lift, played at a speed matched to the lift, and the arm layers.
class PlayerAnimator : public PlayerModule {
public:
    using PlayerModule::PlayerModule;

    void AssignAnimator(engine::Animator* animator);
    // Layer i + 1 gets weight 1 where status[i] holds, else 0 (i = 0, 1).
    void EnableArmWeights(const std::vector<bool>& status);
    void BendArm();
    float GetSpeedModifier(float neededDuration) const;
    engine::Animator* Animator() const { return _animator.get(); }

    // The lift duration of each bend.
    engine::Event<float> onBendArm;

    static int BendingSpeedId();
    static int BendId();

private:
    engine::Ref<engine::Animator> _animator;
};
