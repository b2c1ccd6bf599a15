#pragma once

namespace engine {

// Easing curves of tweens; the standard formulas.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InBack,
    OutBack,
    InOutBack
};

// How a tween with several loops repeats: from the start again, or back and forth.
enum class LoopType { Restart, Yoyo };

namespace Eases {
// Used by tweens that set no ease; sequences default to Linear.
inline constexpr Ease Default = Ease::OutQuad;
inline constexpr float DefaultOvershoot = 1.70158f;

// The eased value of t in [0, 1]; the back eases leave [0, 1] on the way.
float Evaluate(Ease ease, float t, float overshoot = DefaultOvershoot);
} // namespace Eases

} // namespace engine
