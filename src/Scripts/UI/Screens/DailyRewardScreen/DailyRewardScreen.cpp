/*
 * Builds the reward calendar from the service's day configs and pays out a day when it is claimed.
 * Initialize finds the services, starts the countdown, spawns one item per day and registers the
 * balance labels, which OnClose unregisters. A claim writes straight into the service's
 * DailyRewardData, the state the items and both buttons are redrawn from, and only then looks up
 * the reward and starts the paying routine.
 */
#include "Scripts/UI/Screens/DailyRewardScreen/DailyRewardScreen.h"

#include <algorithm>
#include <cmath>

#include "Scripts/Configs/UIGeneralConfig.h"
#include "Scripts/Data/DailyRewardData.h"
#include "Scripts/Helpers/ConvertHelper.h"
#include "Scripts/Helpers/TextHelper.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/Currency/CurrencyService.h"
#include "Scripts/MyServices/DailyReward/DailyRewardService.h"
#include "Scripts/MyServices/Rewards/RewardsService.h"
#include "Scripts/UI/Screens/DailyRewardScreen/DailyRewardItem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/Tweens/TransformTweens.h"
#include "engine/Tweens/Tweens.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

void DailyRewardScreen::Initialize() {
    UIScreenAnimated::Initialize();
    auto& services = AllServices::Container();
    _dailyRewardService = services.Single<DailyRewardService>();
    _rewardsService = services.Single<RewardsService>();
    _currencyService = services.Single<CurrencyService>();
    _dailyRewardPackConfig = _dailyRewardService ? &_dailyRewardService->DailyRewardPackConfig() : nullptr;
    if (claimButton)
        claimButton->onClick.AddListener([this] { ClaimReward(false); });
    StartCoroutine(TimerRoutine());
    UpdateButtons();
    SpawnItems();
    // Each label is registered under the currency its reward type converts to. OnClose walks the
    // same list to take them out again, so dailyRewardTexts must not change while the screen is
    // open.
    if (_currencyService)
        for (const DailyRewardText& entry : dailyRewardTexts)
            if (entry.text)
                _currencyService->AddCurrencyText(ConvertHelper::ToCurrencyID(entry.rewardType),
                                                  entry.text.get());
}

void DailyRewardScreen::OnClose() {
    if (_currencyService)
        for (const DailyRewardText& entry : dailyRewardTexts)
            if (entry.text)
                _currencyService->RemoveCurrencyText(ConvertHelper::ToCurrencyID(entry.rewardType),
                                                     entry.text.get());
    // The screen beneath (the one it was opened over) shows again by itself: there is no
    // menu screen to return to.
}

void DailyRewardScreen::Show() {
    // A scale tween left from an earlier show or hide would fight the new one over the same panel,
    // so it is killed before the scale is set to zero.
    if (centralPart) {
        engine::Tweens::Kill(centralPart.get());
        centralPart->SetLocalScale(engine::Vector3::zero());
    }
    UIScreenAnimated::Show();
    // The panel pops in during the second half of the show: with a duration of 0.4 s it stays at
    // zero for 0.2 s and then grows for 0.2 s.
    const float half = ShowDuration() / 2;
    if (centralPart)
        engine::Tweens::DOScale(centralPart.get(), 1.0f, half).SetDelay(half).SetEase(engine::Ease::OutBack);
}

engine::Task<> DailyRewardScreen::Hide() {
    // The screen can be destroyed while this task is suspended. The reference then reads as null,
    // and the task ends before it touches a member or the base class.
    engine::Ref<DailyRewardScreen> self(this);
    const float half = ShowDuration() / 2;
    if (centralPart) {
        engine::Tweens::Kill(centralPart.get());
        engine::Tweens::DOScale(centralPart.get(), 0.0f, half).SetEase(engine::Ease::InBack);
    }
    // The panel shrinks first and the base hide follows, so closing takes half the show duration
    // longer than the base hide alone. The delay is in whole milliseconds: 0.125 s becomes 125.
    co_await engine::Delay(static_cast<int>(std::lround(half * 1000)));
    if (!self)
        co_return;
    co_await UIScreenAnimated::Hide();
}

const DailyRewardDayConfig* DailyRewardScreen::CurrentDayConfig() const {
    if (!_dailyRewardPackConfig || !_dailyRewardService)
        return nullptr;
    // dayCounter starts at 1 and the list at 0, so day 1 reads entry 0. A counter of 0 gives -1
    // and one past the last day gives the list size; both end in null.
    const int index = _dailyRewardService->DailyRewardData().dayCounter - 1;
    const auto& days = _dailyRewardPackConfig->dayConfigs;
    if (index < 0 || index >= static_cast<int>(days.size()))
        return nullptr;
    return &days[static_cast<std::size_t>(index)];
}

void DailyRewardScreen::UpdateButtons() {
    // One flag drives both buttons in opposite directions, so they are not shown together. Without
    // the service the day counts as unclaimed.
    const bool claimed = _dailyRewardService && _dailyRewardService->DailyRewardData().claimedToday;
    if (rwButton)
        rwButton->gameObject()->SetActive(claimed);
    if (claimButton)
        claimButton->gameObject()->SetActive(!claimed);
}

void DailyRewardScreen::SpawnItems() {
    _dailyRewardItems.clear();
    if (!_dailyRewardPackConfig || !_dailyRewardService)
        return;
    const engine::Template* prefab = engine::Resources::LoadTemplate(rewardItemPref);
    if (!prefab) {
        engine::Log::Error("There is no daily reward item template " + rewardItemPref);
        return;
    }
    // The rewards config is optional: without it the items still show their amount and day, and
    // the icon keeps the template's sprite.
    const RewardsConfig* rewardsConfig = uiGeneralConfig ? &uiGeneralConfig->rewardsConfig : nullptr;
    const auto& days = _dailyRewardPackConfig->dayConfigs;
    for (std::size_t i = 0; i < days.size(); ++i) {
        auto* item = engine::Instantiate<DailyRewardItem>(*prefab, itemsHolder.get());
        if (!item)
            continue;
        PlaceItem(item, static_cast<int>(i), static_cast<int>(days.size()));
        item->Init(days[i], rewardsConfig, &_dailyRewardService->DailyRewardData(), static_cast<int>(i));
        _dailyRewardItems.emplace_back(item);
    }
}

void DailyRewardScreen::PlaceItem(DailyRewardItem* item, int index, int count) const {
    // An itemsPerRow below 1 would make the row division fail, so the item then stays where the
    // template put it.
    auto* rect = dynamic_cast<engine::RectTransform*>(item->transform());
    if (!rect || itemsPerRow < 1)
        return;
    // Rows are centred; the last one may hold fewer days.
    const int row = index / itemsPerRow;
    // With 7 days and 4 per row, row 0 holds 4 at columns -1.5 to 1.5 and row 1 holds the other 3
    // at -1, 0 and 1. A spacing of 230 puts the first row at -345, -115, 115 and 345.
    const int inRow = std::min(itemsPerRow, count - row * itemsPerRow);
    const float column = static_cast<float>(index % itemsPerRow) - static_cast<float>(inRow - 1) / 2;
    rect->SetAnchoredPosition({column * itemSpacing.x, -static_cast<float>(row) * itemSpacing.y});
}

void DailyRewardScreen::UpdateItems() {
    for (const auto& item : _dailyRewardItems)
        if (item)
            item->UpdateItem();
}

const DailyRewardText* DailyRewardScreen::GetDailyRewardText(RewardType rewardType) const {
    for (const DailyRewardText& entry : dailyRewardTexts)
        if (entry.rewardType == rewardType)
            return &entry;
    return nullptr;
}

void DailyRewardScreen::ClaimReward(bool withAd) {
    if (!_dailyRewardService)
        return;
    DailyRewardData& data = _dailyRewardService->DailyRewardData();
    // A second tap before the button hides must not pay the day twice.
    if (data.claimedToday && !withAd)
        return;
    // The claim is recorded before any redraw or payment, so the checks that follow already see
    // the day as taken.
    data.claimedToday = true;
    // The counter has to move before CurrentDayConfig is called below, or the advert would pay the
    // same day again. claimedToday stays true: if NextDay takes 3 to 4, days 1 to 4 are all
    // marked.
    if (withAd)
        data.dayCounter = _dailyRewardService->NextDay(data.dayCounter);
    UpdateItems();
    UpdateButtons();

    const DailyRewardDayConfig* day = CurrentDayConfig();
    if (!day || !_rewardsService)
        return;
    const Reward reward = day->reward;
    const DailyRewardText* label = GetDailyRewardText(reward.rewardType);
    // A missing label does not stop the payment: the routine gets a null text and the full amount.
    if (!label)
        engine::Log::Warning("There is no daily reward label for reward type " +
                             std::to_string(static_cast<int>(reward.rewardType)));
    StartCoroutine(_rewardsService->RewardingRoutine(reward.rewardType, label ? label->text.get() : nullptr,
                                                     reward.amount));
}

engine::Routine DailyRewardScreen::TimerRoutine() {
    while (true) {
        // The time left is read from the service on each pass rather than counted down here, so a
        // late pass shows the right value and errors do not add up.
        if (timerText && _dailyRewardService)
            timerText->SetText(TextHelper::FormatTime(_dailyRewardService->CurrentTimer(), true));
        co_await engine::WaitForSecondsRealtime(1.0f);
    }
}
