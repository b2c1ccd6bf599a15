#pragma once
#include "Scripts/Data/Enums/RewardType.h"
#include "engine/Object.h"

namespace engine {
class Text;
}

// A label of the daily-reward screen that shows the balance of one reward's currency.
struct DailyRewardText {
    RewardType rewardType = RewardType::Unknown;
    engine::Ref<engine::Text> text;
};
