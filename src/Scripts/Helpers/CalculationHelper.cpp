/*
 * Stateless formulas for easing, unit conversion, level cycles and rotation damping. The two cycle
 * methods read their lengths from the game configuration at each call, so they need a registered
 * StaticDataService and throw std::logic_error without one. The other methods depend only on their
 * arguments and, for damping, on the frame time.
 */
#include "Scripts/Helpers/CalculationHelper.h"

#include <cmath>
#include <limits>

#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace {
const MainGameConfig& Config() {
    auto* staticData = AllServices::Container().Single<StaticDataService>();
    if (!staticData)
        throw std::logic_error("CalculationHelper: no StaticDataService is registered");
    return staticData->MainGameConfig();
}

// The angle from current to target along the shorter way, in -180 ... 180.
float DeltaAngle(float current, float target) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
    float delta = engine::Mathf::Repeat(target - current, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}
} // namespace

// Runs from 0 to 1 but dips below zero first: x = 0.5 gives about -0.088.
float CalculationHelper::EaseInBack(float x) {
    const float c1 = 1.70158f;
    const float c3 = c1 + 1;
    return c3 * x * x * x - c1 * x * x;
}

float CalculationHelper::EaseInOutCirc(float x) {
    return x < 0.5f ? (1 - std::sqrt(1 - std::pow(2 * x, 2.0f))) / 2
                    : (std::sqrt(1 - std::pow(-2 * x + 2, 2.0f)) + 1) / 2;
}

int CalculationHelper::ToMilliseconds(float amount) {
    float ms = std::trunc(amount * 1000);
    // NaN fails both range checks below, and casting it to int is undefined.
    if (std::isnan(ms))
        return 0;
    // Out-of-range values stop at the ends of int instead of overflowing.
    if (ms >= static_cast<float>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (ms <= static_cast<float>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(ms);
}

float CalculationHelper::ConvertToKilometerPerHour(float meterPerSec) {
    return meterPerSec * 3.6f;
}

int CalculationHelper::ToCycleLevel(int level) {
    auto count = Config().levelConfigs.size();
    if (count == 0)
        return 1;
    // With 10 configs, levels 0 to 9 give 1 and level 10 gives 2.
    return static_cast<int>(std::floor(static_cast<float>(level) / static_cast<float>(count))) + 1;
}

int CalculationHelper::ToLevelCycledRewardProgress(int value) {
    int cycle = Config().levelRewardCycle;
    // With a cycle of 5, value 7 gives 2, while 5 leaves 0 and is reported as 5. A zero cycle
    // skips the modulo, which would divide by zero.
    int r = cycle != 0 ? value % cycle : value;
    return r == 0 ? cycle : r;
}

engine::Quaternion CalculationHelper::SmoothDampRotation(engine::Transform* objectToRotate,
                                                         engine::Quaternion wantedRotation,
                                                         engine::Vector3& savedSmoothSteps,
                                                         float roationSpeed) {
    float dt = engine::Time::deltaTime();
    savedSmoothSteps = savedSmoothSteps * dt;
    engine::Vector3 current = objectToRotate->eulerAngles();
    engine::Vector3 wanted = wantedRotation.eulerAngles();
    auto damp = [&](float from, float to, float& velocity) {
        // The target is written relative to the current angle, so 350 heads for 370 rather than
        // back to 10. The transform is only read; the caller applies the returned rotation.
        return engine::Mathf::SmoothDamp(from, from + DeltaAngle(from, to), velocity, roationSpeed, dt);
    };
    engine::Vector3 damped{damp(current.x, wanted.x, savedSmoothSteps.x),
                           damp(current.y, wanted.y, savedSmoothSteps.y),
                           damp(current.z, wanted.z, savedSmoothSteps.z)};
    return engine::Quaternion::Euler(damped);
}
