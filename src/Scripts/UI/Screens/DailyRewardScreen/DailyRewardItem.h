#pragma once
#include "Scripts/Configs/DailyRewardPackConfig.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
struct DailyRewardData;
struct RewardsConfig;

// One day of the reward calendar: the reward's icon and amount, and the "claimed" mark.
class DailyRewardItem : public engine::Component {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::GameObject> claimedObj;
    // Optional: shows "Day N".
    engine::Ref<engine::Text> dayText;

    // `index` is the day's place in the calendar, from 0.
    void Init(const DailyRewardDayConfig& dayConfig, const RewardsConfig* rewardsConfig,
              DailyRewardData* dailyRewardData, int index);
    // Earlier days always show as claimed, today's once it is claimed.
    void UpdateItem();

    // The item's day, from 1.
    int DayCounter() const { return _dayCounter; }
    const DailyRewardDayConfig& DayConfig() const { return _dayConfig; }

private:
    DailyRewardDayConfig _dayConfig;
    const RewardsConfig* _rewardsConfig = nullptr;
    DailyRewardData* _dailyRewardData = nullptr;
    int _dayCounter = 0;
};
