/*
 * Drives the daily-reward screen in the running game and checks its marks, buttons, payout and
 * timer. Tests write the day and claim state straight into the service's record, which is the one
 * held in the saved data, and then open the screen, which reads that state. Order matters: record
 * and clock are set before opening, and simulated time is advanced afterwards to let reward
 * flights, the midnight change and the closing finish.
 */
#include <gtest/gtest.h>

#include "Scripts/Data/DataHolder.h"
#include "Scripts/Helpers/TextHelper.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/Infrastructure/States/LevelState.h"
#include "Scripts/MyServices/Currency/CurrencyService.h"
#include "Scripts/MyServices/DailyReward/DailyRewardService.h"
#include "Scripts/MyServices/DailyReward/DateTimeHelper.h"
#include "Scripts/MyServices/Screens/ScreensService.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "Scripts/UI/Screens/DailyRewardScreen/DailyRewardItem.h"
#include "Scripts/UI/Screens/DailyRewardScreen/DailyRewardScreen.h"
#include "e2e/GameHost.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

namespace {
// The real game in the level with the daily-reward screen opened through the screen service.
class DailyRewardScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The services are looked up only once the level state is reached, and the fixture stops
        // here if it does not come within the limit of 30.
        ASSERT_TRUE(game.StepUntilState<LevelState>(30));
        auto& services = AllServices::Container();
        screens = services.Single<ScreensService>();
        currency = services.Single<CurrencyService>();
        daily = services.Single<DailyRewardService>();
        ASSERT_NE(daily, nullptr);
        // Compares addresses, not contents: the tests change this record and rely on the service
        // and the saved game seeing the same object.
        ASSERT_EQ(&daily->DailyRewardData(),
                  &services.Single<StaticDataService>()->DataHolder().dailyRewardData);
        // Starting from zero lets a test compare the balance with the payout directly.
        currency->ResetCurrencyAmount(CurrencyID::Money);
        currency->ResetCurrencyAmount(CurrencyID::Tickets);
    }

    // Gives null if the service opens nothing or a screen of another type, so each test asserts
    // the result before using it.
    DailyRewardScreen* Open() {
        return dynamic_cast<DailyRewardScreen*>(screens->Open(ScreenID::DailyRewardsScreen));
    }
    // One mark per day in calendar order, so index 0 is day 1.
    static std::vector<bool> ClaimedMarks(DailyRewardScreen* screen) {
        std::vector<bool> marks;
        for (const auto& item : screen->DailyRewardItems())
            marks.push_back(item->claimedObj->activeSelf());
        return marks;
    }
    bool IsOpen() {
        DailyRewardScreen* screen = nullptr;
        return screens->TryGet(ScreenID::DailyRewardsScreen, screen);
    }
    // The frame after this one ends `seconds` before the day counted as today.
    void SetClockBeforeMidnight(double seconds) {
        // The 1 asks for the midnight that ends the stored day, in local time. The clock is thus
        // placed relative to the service's own day and works whatever date the host runs at.
        const double midnight = DateTimeHelper::ToUtcSeconds(daily->TodayDateTime(), 1);
        game.host().SetWallClock(midnight - seconds - 1.0 / 60);
        game.host().Step();
    }

    e2e::GameHost game;
    ScreensService* screens = nullptr;
    CurrencyService* currency = nullptr;
    DailyRewardService* daily = nullptr;
};
} // namespace

// The day counter starts at 1, so on an unclaimed day 3 the items at index 0 and 1 are marked and
// index 2 is the one on offer. Claiming sets the flag and swaps the claim button for the rewarded
// one at once, while the money arrives later.
TEST_F(DailyRewardScreenTest, ClaimingDayThreeMarksThreeDaysAndPaysOnceWhenTheFlightLands) {
    auto& data = daily->DailyRewardData();
    data.dayCounter = 3;
    data.claimedToday = false;
    DailyRewardScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    const auto& days = daily->DailyRewardPackConfig().dayConfigs;
    ASSERT_EQ(screen->DailyRewardItems().size(), days.size());
    ASSERT_GE(days.size(), 3u);
    EXPECT_EQ(ClaimedMarks(screen)[0], true);
    EXPECT_EQ(ClaimedMarks(screen)[1], true);
    EXPECT_EQ(ClaimedMarks(screen)[2], false);
    EXPECT_EQ(screen->DailyRewardItems()[2]->amountText->text(),
              TextHelper::FormatReward(days[2].reward.amount, days[2].reward.rewardType));
    EXPECT_TRUE(screen->claimButton->gameObject()->activeSelf());
    EXPECT_FALSE(screen->rwButton->gameObject()->activeSelf());

    // Copied before the claim, so the expected payout stays fixed whatever the claim changes.
    const Reward reward = days[2].reward;
    const CurrencyID currencyID =
        reward.rewardType == RewardType::Money ? CurrencyID::Money : CurrencyID::Tickets;
    screen->claimButton->Press();
    EXPECT_TRUE(data.claimedToday);
    std::vector<bool> marks = ClaimedMarks(screen);
    for (std::size_t i = 0; i < marks.size(); ++i)
        EXPECT_EQ(marks[i], i < 3) << "day " << i + 1;
    EXPECT_FALSE(screen->claimButton->gameObject()->activeSelf());
    EXPECT_TRUE(screen->rwButton->gameObject()->activeSelf());
    // The reward is still in flight, so the balance has not moved although the day already counts
    // as claimed.
    EXPECT_FLOAT_EQ(currency->GetCurrencyAmount(currencyID), 0);

    // A second claim the same day pays nothing more.
    screen->ClaimReward(false);
    game.host().AdvanceSeconds(3);
    // The fraction is dropped when paying: a reward of 12.6 would add 12. The balance would be
    // twice this if the second claim had counted.
    EXPECT_FLOAT_EQ(currency->GetCurrencyAmount(currencyID), std::trunc(reward.amount));
    EXPECT_EQ(screen->GetDailyRewardText(reward.rewardType)->text->text(),
              TextHelper::FormatCurrency(std::trunc(reward.amount), currencyID));
}

// Opens two seconds before midnight and runs for three, so the day changes about one second before
// the checks. The open screen has to follow by itself: day 1 stays marked, day 2 becomes claimable
// and the buttons swap back.
TEST_F(DailyRewardScreenTest, MidnightWithTheScreenOpenMarksTheDayAndOffersTheNextClaim) {
    auto& data = daily->DailyRewardData();
    data.dayCounter = 1;
    data.claimedToday = true;
    SetClockBeforeMidnight(2);
    engine::LogCapture log;
    DailyRewardScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Day 1 is already claimed, so the claim button is hidden until the day changes.
    EXPECT_FALSE(screen->claimButton->gameObject()->activeSelf());

    game.host().AdvanceSeconds(3);
    EXPECT_EQ(data.dayCounter, 2);
    EXPECT_FALSE(data.claimedToday);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, DailyRewardService::MoveToNextDayMessage));
    std::vector<bool> marks = ClaimedMarks(screen);
    EXPECT_TRUE(marks[0]);
    EXPECT_FALSE(marks[1]);
    EXPECT_TRUE(screen->claimButton->gameObject()->activeSelf());
    EXPECT_FALSE(screen->rwButton->gameObject()->activeSelf());
}

TEST_F(DailyRewardScreenTest, TheTimerShowsTheTimeLeftAndTicksEverySecond) {
    // The half second keeps the reading away from a whole second, where a small clock error could
    // change the text. 3725.5 is shown as 5 seconds, and after 1.05 seconds 3724.45 is shown as 4.
    SetClockBeforeMidnight(3725.5);
    DailyRewardScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->timerText->text(), "1.00h 2.00m 5.00s ");
    game.host().AdvanceSeconds(1.05);
    EXPECT_EQ(screen->timerText->text(), "1.00h 2.00m 4.00s ");
}

// The level's own screens may already have labels bound to money, so the count is compared with
// the one from before opening and not with zero.
TEST_F(DailyRewardScreenTest, ClosingUnbindsTheBalanceLabelsAndLeavesTheScreenBeneathOpen) {
    const int boundBefore = currency->BoundTextsCount(CurrencyID::Money);
    DailyRewardScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(currency->BoundTextsCount(CurrencyID::Money), boundBefore + 1);
    engine::LogCapture log;
    screen->CloseItself();
    // Checked before any frame passes: the label is unbound as part of the close call, not when
    // the screen object goes away later.
    EXPECT_EQ(currency->BoundTextsCount(CurrencyID::Money), boundBefore);
    game.host().AdvanceSeconds(1);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_TRUE(screens->IsOnlyScreenOpened(ScreenID::InGameScreen));
}
