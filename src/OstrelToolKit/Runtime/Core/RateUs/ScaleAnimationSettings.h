#pragma once
#include <cstdint>

#include "engine/Math.h"
#include "engine/Tweens/Ease.h"

namespace Ostrel {

// One authored scale motion of a star.
struct ScaleAnimationSettings {
    float Duration = 0.2f;
    float Delay = 0;
    engine::Vector3 Scale{1.1f, 1.1f, 1.1f};
    engine::Ease Ease = engine::Ease::InOutQuad;
    // Authored but not read: star motions always run once.
    std::int32_t Loops = 1;
};

} // namespace Ostrel
