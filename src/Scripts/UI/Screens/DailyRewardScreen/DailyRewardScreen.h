#pragma once
#include <string>
#include <vector>

#include "Scripts/Configs/DailyRewardPackConfig.h"
#include "Scripts/UI/Screens/DailyRewardScreen/DailyRewardText.h"
#include "Scripts/UI/Screens/UIScreenAnimated.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Button;
class Text;
class Transform;
} // namespace engine
class CurrencyService;
class DailyRewardItem;
class DailyRewardService;
class RewardsService;

// The calendar of daily rewards, the time left until the next day and the button that
// claims today's reward.
class DailyRewardScreen : public UIScreenAnimated {
public:
    // One label per reward type of the calendar; the claimed reward flies to it.
    std::vector<DailyRewardText> dailyRewardTexts;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Transform> itemsHolder;
    // Template name of one day.
    std::string rewardItemPref;
    engine::Ref<engine::Button> rwButton;
    engine::Ref<engine::Button> claimButton;
    // The panel that scales in and out.
    engine::Ref<engine::Transform> centralPart;
    // Days per row of the calendar.
    int itemsPerRow = 4;
    engine::Vector2 itemSpacing{230, 300};

    ScreenID GetScreenID() const override { return ScreenID::DailyRewardsScreen; }
    void Initialize() override;
    void OnClose() override;
    void Show() override;
    engine::Task<> Hide() override;

    // The calendar entry of the current day, or null when the calendar has no such day.
    const DailyRewardDayConfig* CurrentDayConfig() const;
    void UpdateButtons();
    void SpawnItems();
    void UpdateItems();
    // The first label of that reward type, or null.
    const DailyRewardText* GetDailyRewardText(RewardType rewardType) const;
    // Claims today's reward (with an advert, tomorrow's): once per day without one.
    void ClaimReward(bool withAd);

    const std::vector<engine::Ref<DailyRewardItem>>& DailyRewardItems() const { return _dailyRewardItems; }

private:
    engine::Routine TimerRoutine();
    void PlaceItem(DailyRewardItem* item, int index, int count) const;

    DailyRewardService* _dailyRewardService = nullptr;
    RewardsService* _rewardsService = nullptr;
    CurrencyService* _currencyService = nullptr;
    const ::DailyRewardPackConfig* _dailyRewardPackConfig = nullptr;
    std::vector<engine::Ref<DailyRewardItem>> _dailyRewardItems;
};
