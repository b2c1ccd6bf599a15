/*
 * Searches the reward entries in list order and returns a pointer into that list.
 */
#include "Scripts/Configs/RewardsConfig.h"

const RewardContent* RewardsConfig::GetRewardContent(RewardType rewardType) const {
    for (const auto& content : rewardContents)
        if (content.rewardType == rewardType)
            return &content;
    return nullptr;
}
