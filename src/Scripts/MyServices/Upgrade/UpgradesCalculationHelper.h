#pragma once
#include <vector>

struct UpgradeCalculationData;

// The upgrade formulas, in single-precision floats.
class UpgradesCalculationHelper {
public:
    // The value of the entry at the level; an unknown calculation type throws
    // std::invalid_argument.
    static float CalculateValue(const UpgradeCalculationData& data, int level);

    // a x (rate + 1)^t
    static float GetExponentialGrowthValue(float a, float rate, float t);
    // a x rate^(t - 1)
    static float GetGeometricProgressionValue(float a, float rate, float t);
    // a + rate x (t - 1)
    static float GetArithmeticProgressionValue(float a, float rate, float t);
    // a + the sum of the first t - 1 increases; levels past the list repeat its last step.
    static float GetEachStepIncreaseValue(float a, const std::vector<float>& increases, int t);
};
