/*
 * Holds one reward for each listed day, read from JSON with default values for missing keys.
 */
#pragma once
#include <vector>

#include "Scripts/Data/Reward.h"

struct DailyRewardDayConfig {
    Reward reward;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DailyRewardDayConfig, reward)

struct DailyRewardPackConfig {
    std::vector<DailyRewardDayConfig> dayConfigs;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DailyRewardPackConfig, dayConfigs)
