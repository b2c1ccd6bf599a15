/*
 * Fills one calendar cell from its day's config and works out the claimed mark from the shared
 * DailyRewardData. Init keeps a pointer to that data, so a later UpdateItem reads the new state
 * without being handed it again, and the data has to outlive the item.
 */
#include "Scripts/UI/Screens/DailyRewardScreen/DailyRewardItem.h"

#include "Scripts/Configs/RewardsConfig.h"
#include "Scripts/Data/DailyRewardData.h"
#include "Scripts/Helpers/TextHelper.h"
#include "engine/GameObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

void DailyRewardItem::Init(const DailyRewardDayConfig& dayConfig, const RewardsConfig* rewardsConfig,
                           DailyRewardData* dailyRewardData, int index) {
    _dayConfig = dayConfig;
    _rewardsConfig = rewardsConfig;
    _dailyRewardData = dailyRewardData;
    _dayCounter = index + 1;
    const RewardContent* content =
        _rewardsConfig ? _rewardsConfig->GetRewardContent(_dayConfig.reward.rewardType) : nullptr;
    if (icon && content)
        icon->SetSprite(content->icon);
    if (amountText)
        amountText->SetText(TextHelper::FormatReward(_dayConfig.reward.amount, _dayConfig.reward.rewardType));
    if (dayText)
        dayText->SetText("Day " + std::to_string(_dayCounter));
    UpdateItem();
}

void DailyRewardItem::UpdateItem() {
    if (!claimedObj || !_dailyRewardData)
        return;
    // With dayCounter 3, days 1 and 2 are marked; once today is claimed the bound becomes 4 and
    // day 3 is marked too.
    const int claimedDays = _dailyRewardData->dayCounter + (_dailyRewardData->claimedToday ? 1 : 0);
    claimedObj->SetActive(_dayCounter < claimedDays);
}
