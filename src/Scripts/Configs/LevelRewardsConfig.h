/*
 * Holds a list of rewards, empty when its JSON key is missing.
 */
#pragma once
#include <vector>

#include "Scripts/Data/Reward.h"

struct LevelRewardsConfig {
    std::vector<Reward> rewards;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LevelRewardsConfig, rewards)
