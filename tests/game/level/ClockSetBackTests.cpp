/*
 * Checks that play time and level time survive changes of the wall clock. The host moves two
 * clocks: AdvanceSeconds() lets the game run, while AdvanceWallClock() shifts the wall clock
 * alone. Results are read where the game leaves them, in PlayerPrefs and in the recorded analytics
 * events. A clock set back must cost no time, and one set forward counts as time passed.
 */
#include <gtest/gtest.h>

#include <string>

#include "Scripts/UI/Screens/AdNotifierScreen/AdNotifier.h"
#include "Scripts/UI/Screens/InGameScreen/SportObjectItem.h"
#include "Scripts/UI/Screens/InGameScreen/SportObjectsList.h"
#include "engine/Input/TestPointer.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"
#include "game/level/LevelTestSupport.h"
#include "sdk/Common/SdkEventLog.h"

namespace {
constexpr double Hour = 3600;

int TotalPlayTime() {
    return engine::PlayerPrefs::GetInt("TotalPlayTimeSeconds");
}

// The "level_time" of the last completed level that reached the analytics service.
std::string LastLevelTime() {
    // Each match overwrites the one before, so the latest record wins. With no match the string
    // stays empty and std::stoi in the caller throws.
    std::string time;
    for (const auto& record : sdk::SdkEventLog::ReadAll("GameAnalytics", "NewProgressionEvent"))
        if (record["args"]["progression01"] == "World" && record["args"]["status"] == "Complete")
            time = record["args"]["customFields"]["level_time"].get<std::string>();
    return time;
}
} // namespace

class ClockSetBackTest : public LevelTest {
protected:
    // Buys the next sport object with its money button, as the player does.
    void BuyNextObject() {
        ASSERT_TRUE(game.host().StepUntil([] { return !AdNotifier::IsShowing(); }, 10));
        const auto& cards = Screen()->sportObjectsList->SpawnedItems();
        ASSERT_GE(cards.size(), 2u);
        // The next object to buy is the second card, hence the size check above.
        SportObjectItem* card = cards[1].get();
        // The whole price is added on top of what the player has, so the purchase does not depend
        // on earlier income.
        Currency().AddCurrency(CurrencyID::Money, card->Config().price);
        engine::Button* button = card->buyMoneyButton.get();
        ASSERT_TRUE(button->gameObject()->activeInHierarchy());
        const int before = Data().playerSportObjectsData.currObjectIndex;
        engine::TestPointer finger(game.host());
        finger.Tap(dynamic_cast<engine::RectTransform*>(button->transform())->GetScreenRect().center());
        // Unscaled engine time does not follow the wall clock, so differences between two
        // purchases give the true length of a level.
        boughtAt = engine::Time::unscaledTimeAsDouble();
        game.host().Step();
        ASSERT_EQ(Data().playerSportObjectsData.currObjectIndex, before + 1);
    }

    double boughtAt = 0;
};

TEST_F(ClockSetBackTest, PlayTimeKeepsCountingThroughAClockSetBack) {
    // The player switching away and back brings the total up to date.
    game.host().engine().SendFocus(false);
    game.host().engine().SendFocus(true);
    // Read after the focus round trip, which flushes time already played into the total.
    const int before = TotalPlayTime();
    game.host().AdvanceSeconds(30);
    game.host().AdvanceWallClock(-Hour);
    game.host().AdvanceSeconds(20);
    game.host().engine().SendFocus(false);
    // 30 + 20 = 50 seconds were played; one less is allowed because the total holds whole seconds.
    // A plain difference of wall-clock times would give 50 - 3600 = -3550.
    EXPECT_GE(TotalPlayTime() - before, 49);
    EXPECT_LE(TotalPlayTime() - before, 50);
    // And on from there.
    game.host().engine().SendFocus(true);
    game.host().AdvanceSeconds(10);
    game.host().engine().SendFocus(false);
    EXPECT_GE(TotalPlayTime() - before, 59);
    EXPECT_LE(TotalPlayTime() - before, 60);
    // A clock set forward counts as time passed, as time away does.
    const int setForward = TotalPlayTime();
    game.host().engine().SendFocus(true);
    game.host().AdvanceWallClock(Hour);
    game.host().AdvanceSeconds(10);
    game.host().engine().SendFocus(false);
    // The hour and the 10 seconds played make 3610, accepted from 3609 to 3611.
    EXPECT_GE(TotalPlayTime() - setForward, Hour + 9);
    EXPECT_LE(TotalPlayTime() - setForward, Hour + 11);
}

TEST_F(ClockSetBackTest, ALevelSpanningAClockSetBackReportsThePlayOnBothSides) {
    Data().tutorialsData.completedTutorials.push_back(TutorialType::Introduce);
    ReopenScreen();
    game.host().AdvanceSeconds(1);
    // The assertions in BuyNextObject() leave only that function, so the caller must check for a
    // fatal failure to stop too.
    ASSERT_NO_FATAL_FAILURE(BuyNextObject());
    const double started = boughtAt;
    game.host().AdvanceSeconds(30);
    game.host().AdvanceWallClock(-Hour);
    game.host().AdvanceSeconds(15);
    ASSERT_NO_FATAL_FAILURE(BuyNextObject());
    // Whole seconds of the real time the level lasted.
    const double played = boughtAt - started;
    ASSERT_GE(played, 45);
    const int levelTime = std::stoi(LastLevelTime());
    EXPECT_GE(levelTime, static_cast<int>(played) - 1);
    EXPECT_LE(levelTime, static_cast<int>(played));

    // A clock set forward during the next level counts as time passed.
    const double next = boughtAt;
    game.host().AdvanceSeconds(10);
    game.host().AdvanceWallClock(Hour);
    game.host().AdvanceSeconds(5);
    ASSERT_NO_FATAL_FAILURE(BuyNextObject());
    const int nextTime = std::stoi(LastLevelTime());
    // The level lasted 15 seconds or a little more, plus the hour: a true 3615.4 accepts 3614 and
    // 3615.
    EXPECT_GE(nextTime, static_cast<int>(Hour + boughtAt - next) - 1);
    EXPECT_LE(nextTime, static_cast<int>(Hour + boughtAt - next));
}
