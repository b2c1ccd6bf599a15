#pragma once
#include <string>
#include <vector>

#include "Scripts/Data/Enums/RewardType.h"
#include "engine/Json.h"

struct RewardContent {
    RewardType rewardType = RewardType::Unknown;
    std::string icon;
    // Icons of one flight; -1 means one icon per whole unit of the amount.
    int packAmount = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RewardContent, rewardType, icon, packAmount)

struct RewardsConfig {
    std::vector<RewardContent> rewardContents;

    // The first entry of that type, or null.
    const RewardContent* GetRewardContent(RewardType rewardType) const;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RewardsConfig, rewardContents)
