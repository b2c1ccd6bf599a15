/*
 * Computes an upgrade's value at a level from a start value and one of four growth rules.
 * CalculateValue picks the rule from the entry's calculation type and passes it the rate or the
 * list of steps. The functions keep no state, so the result depends on the arguments alone.
 */
#include "Scripts/MyServices/Upgrade/UpgradesCalculationHelper.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "Scripts/Configs/UpgradeConfig.h"

float UpgradesCalculationHelper::CalculateValue(const UpgradeCalculationData& data, int level) {
    float t = static_cast<float>(level);
    switch (data.calculationType) {
    case UpgradeCalculationType::Exponential:
        // The exponent is the level itself: level 1 already grows once.
        return GetExponentialGrowthValue(data.initValue, data.rate, t);
    case UpgradeCalculationType::Geometric:
        return GetGeometricProgressionValue(data.initValue, data.rate, t);
    case UpgradeCalculationType::Arithmetic:
        return GetArithmeticProgressionValue(data.initValue, data.rate, t);
    case UpgradeCalculationType::EachStepIncreaseBy:
        return GetEachStepIncreaseValue(data.initValue, data.steps, level);
    default:
        throw std::invalid_argument("Unknown upgrade calculation type " +
                                    std::to_string(static_cast<int>(data.calculationType)));
    }
}

float UpgradesCalculationHelper::GetExponentialGrowthValue(float a, float rate, float t) {
    float base = rate + 1;
    // The power is computed in double and narrowed before the multiplication. With a 100, rate 0.5
    // and t 2 this is 100 x 2.25 = 225.
    return a * static_cast<float>(std::pow(static_cast<double>(base), static_cast<double>(t)));
}

float UpgradesCalculationHelper::GetGeometricProgressionValue(float a, float rate, float t) {
    // Level 1 gives a itself; a 10, rate 2 and t 3 give 10 x 4 = 40.
    return a * static_cast<float>(std::pow(static_cast<double>(rate), static_cast<double>(t - 1)));
}

float UpgradesCalculationHelper::GetArithmeticProgressionValue(float a, float rate, float t) {
    // With a 5, rate 2 and t 4 the result is 5 + 6 = 11.
    return a + rate * (t - 1);
}

float UpgradesCalculationHelper::GetEachStepIncreaseValue(float a, const std::vector<float>& increases,
                                                          int t) {
    float value = a;
    // Level 1 or lower adds nothing. With a 10, steps 1 and 2, and t 5, the loop adds 1, 2, 2 and
    // 2, giving 17.
    for (int i = 0; i < t - 1; ++i) {
        // Also protects the size() - 1 below, which would wrap around for an empty list.
        if (increases.empty())
            break;
        // A list shorter than the levels asked for keeps adding its last step.
        std::size_t index = std::min(static_cast<std::size_t>(i), increases.size() - 1);
        value += increases[index];
    }
    return value;
}
