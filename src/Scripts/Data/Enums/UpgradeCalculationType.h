#pragma once

// Authored in the configuration assets as its integer value.
enum class UpgradeCalculationType : int {
    Unknown = -1,
    Exponential = 0,
    Geometric = 1,
    Arithmetic = 2,
    EachStepIncreaseBy = 3
};
