/*
 * Maps a tween's progress to an eased value with one closed formula per curve, each going from 0
 * at t = 0 to 1 at t = 1. Nothing is clamped here.
 */
#include "engine/Tweens/Ease.h"

#include <cmath>

namespace engine::Eases {

float Evaluate(Ease ease, float t, float overshoot) {
    constexpr float pi = 3.14159265358979f;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1 - std::cos(t * pi / 2);
    case Ease::OutSine:
        return std::sin(t * pi / 2);
    case Ease::InOutSine:
        return -(std::cos(pi * t) - 1) / 2;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
        return t < 0.5f ? 2 * t * t : 1 - (-2 * t + 2) * (-2 * t + 2) / 2;
    case Ease::InBack:
        // Dips below 0 first: with the default overshoot, t = 0.4 gives about -0.1.
        return (overshoot + 1) * t * t * t - overshoot * t * t;
    case Ease::OutBack: {
        float u = t - 1;
        return 1 + (overshoot + 1) * u * u * u + overshoot * u * u;
    }
    case Ease::InOutBack: {
        float s = overshoot * 1.525f;
        if (t < 0.5f) {
            float u = 2 * t;
            return u * u * ((s + 1) * u - s) / 2;
        }
        float u = 2 * t - 2;
        return (u * u * ((s + 1) * u + s) + 2) / 2;
    }
    }
    // Reached only by a value outside the enum, which is treated as linear.
    return t;
}

} // namespace engine::Eases
