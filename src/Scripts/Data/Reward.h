#pragma once
#include <string>

#include "Scripts/Data/Enums/RewardType.h"
#include "engine/Json.h"

struct Reward {
    Reward() = default;
    Reward(RewardType rewardType_, float amount_) : rewardType(rewardType_), amount(amount_) {}

    RewardType rewardType = RewardType::Unknown;
    float amount = 0;
    // Sprite name; the reward screens show the reward type's icon instead.
    std::string sprite;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Reward, rewardType, amount, sprite)
