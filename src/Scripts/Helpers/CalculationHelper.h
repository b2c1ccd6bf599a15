#pragma once
#include "engine/Math.h"

namespace engine {
class Transform;
}

// Small formulas shared by the game.
class CalculationHelper {
public:
    static float EaseInBack(float x);
    static float EaseInOutCirc(float x);
    // Seconds to whole milliseconds, truncated toward zero.
    static int ToMilliseconds(float amount);
    static float ConvertToKilometerPerHour(float meterPerSec);
    // The level's cycle: level / number of level configs + 1 (1 while there are none).
    static int ToCycleLevel(int level);
    // The progress runs 1 ... levelRewardCycle.
    static int ToLevelCycledRewardProgress(int value);
    // Damps each Euler angle of the object toward the wanted rotation along the shorter way;
    // savedSmoothSteps is the velocity the caller keeps between frames.
    static engine::Quaternion SmoothDampRotation(engine::Transform* objectToRotate,
                                                 engine::Quaternion wantedRotation,
                                                 engine::Vector3& savedSmoothSteps, float roationSpeed);
};
