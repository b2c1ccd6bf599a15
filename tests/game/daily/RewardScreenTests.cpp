/*
 * Opens the level-reward box in a running game and checks what the player sees as game time is
 * stepped forward. A test sets the cycle length and level counter, opens the screen, advances the
 * host clock and then reads fill, texts, visibility and the Money balance. A box that is still
 * partly filled closes by itself, while a full one shows a reward and stays until the player
 * chooses. The checks depend on the order of these steps, because the clock moves only when a test
 * advances it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Scripts/Data/DataHolder.h"
#include "Scripts/Helpers/TextHelper.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/Infrastructure/States/LevelState.h"
#include "Scripts/MyServices/Currency/CurrencyService.h"
#include "Scripts/MyServices/Screens/ScreensService.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "Scripts/UI/Screens/RewardScreen/RewardScreen.h"
#include "e2e/GameHost.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

namespace {
// The real game in the level with the level-reward box opened through the screen service.
class RewardScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so the service pointers below are
        // set whenever a test uses them.
        ASSERT_TRUE(game.StepUntilState<LevelState>(30));
        auto& services = AllServices::Container();
        screens = services.Single<ScreensService>();
        currency = services.Single<CurrencyService>();
        staticData = services.Single<StaticDataService>();
        // With the balance at zero, a test can compare the money afterwards directly with the
        // reward.
        currency->ResetCurrencyAmount(CurrencyID::Money);
    }

    // The cycle and counter are written before the screen is opened so that the opening already
    // sees them. The result is null if the opened screen is of another type, so callers assert on
    // it first.
    RewardScreen* Open(int cycle, int levelCounter) {
        staticData->MainGameConfig().levelRewardCycle = cycle;
        staticData->DataHolder().currentLevelCounter = levelCounter;
        return dynamic_cast<RewardScreen*>(screens->Open(ScreenID::LevelRewardScreen));
    }
    bool IsOpen() {
        RewardScreen* screen = nullptr;
        return screens->TryGet(ScreenID::LevelRewardScreen, screen);
    }
    const std::vector<Reward>& Rewards() {
        return staticData->MainGameConfig().uiGeneralConfig.levelRewardsConfig.rewards;
    }

    e2e::GameHost game;
    ScreensService* screens = nullptr;
    CurrencyService* currency = nullptr;
    StaticDataService* staticData = nullptr;
};
} // namespace

TEST_F(RewardScreenTest, APartlyFilledBoxFillsOneStepAndClosesItself) {
    RewardScreen* screen = Open(5, 4);
    ASSERT_NE(screen, nullptr);
    // The expected start fits (counter - 2) / cycle: (4 - 2) / 5 = 0.4. One step adds 1 / 5, which
    // gives the 0.6 checked below.
    EXPECT_FLOAT_EQ(screen->boxFillImage->fillAmount(), 0.4f);
    EXPECT_EQ(screen->boxPercentageText->text(), "40%");
    EXPECT_FALSE(screen->buttonsObj->activeSelf());

    // The fill is over 2.0 s after opening and the box closes at 2.5 s, so 2.05 s falls between
    // the two.
    game.host().AdvanceSeconds(0.5 + 1.5 + 0.05);
    EXPECT_NEAR(screen->boxFillImage->fillAmount(), 0.6f, 1e-5);
    EXPECT_EQ(screen->boxPercentageText->text(), "60%");
    EXPECT_TRUE(IsOpen());
    EXPECT_FALSE(screen->buttonsObj->activeSelf());

    game.host().AdvanceSeconds(0.5);
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(screen->PossibleReward().has_value());
}

TEST_F(RewardScreenTest, AFullBoxRevealsItsRewardAndWaitsForThePlayer) {
    struct Case {
        int cycle;
        int levelCounter;
        float start;
        std::size_t rewardIndex;
    };
    // Counter 1 (every game: nothing raises it) and a cycle above 10 one step short of full
    // both count as full; within the first cycle the first reward is shown.
    const Case cases[] = {{5, 6, 0.8f, 0}, {5, 1, 0.8f, 0}, {12, 12, 10.0f / 12, 0}, {5, 16, 0.8f, 2}};
    // The last case uses reward index 2, so three rewards must exist before any indexing.
    ASSERT_GE(Rewards().size(), 3u);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cycle " << c.cycle << " level " << c.levelCounter);
        RewardScreen* screen = Open(c.cycle, c.levelCounter);
        ASSERT_NE(screen, nullptr);
        EXPECT_NEAR(screen->boxFillImage->fillAmount(), c.start, 1e-5);
        // A partly filled box would be gone after 2.5 s, so being open at 2.6 s shows that this
        // one waits.
        game.host().AdvanceSeconds(0.5 + 1.5 + 0.6);
        EXPECT_TRUE(IsOpen());
        EXPECT_TRUE(screen->buttonsObj->activeSelf());
        ASSERT_TRUE(screen->PossibleReward().has_value());
        const Reward& expected = Rewards()[c.rewardIndex];
        EXPECT_EQ(screen->PossibleReward()->amount, expected.amount);
        EXPECT_EQ(screen->rewardAmountText->text(), TextHelper::FormatReward(expected));
        EXPECT_TRUE(screen->rewardObj->activeSelf());
        EXPECT_NEAR(screen->rewardObj->transform()->localScale().x, 1, 1e-4);
        EXPECT_FALSE(screen->boxObj->activeSelf());

        // Declining closes the box and pays nothing.
        screen->notThanksButton->Press();
        // The closing has to finish before the next case opens the same screen again.
        game.host().AdvanceSeconds(1);
        EXPECT_FALSE(IsOpen());
        EXPECT_FLOAT_EQ(currency->GetCurrencyAmount(CurrencyID::Money), 0);
    }
}

TEST_F(RewardScreenTest, ContinuingWithTheRewardPaysItOnceAndUnbindsTheCashLabel) {
    // Other labels may already be bound to Money, so the test compares against this count instead
    // of a fixed number.
    const int boundBefore = currency->BoundTextsCount(CurrencyID::Money);
    RewardScreen* screen = Open(5, 6);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(currency->BoundTextsCount(CurrencyID::Money), boundBefore + 1);
    game.host().AdvanceSeconds(2.6);
    ASSERT_TRUE(screen->PossibleReward().has_value());
    ASSERT_EQ(screen->PossibleReward()->rewardType, RewardType::Money);
    screen->Continue(true);
    // A second call with no time between must neither pay again nor unbind another label.
    screen->Continue(true);
    // Only the whole part of the authored amount is paid out: 12.7 would give 12.
    EXPECT_FLOAT_EQ(currency->GetCurrencyAmount(CurrencyID::Money), std::trunc(Rewards()[0].amount));
    EXPECT_EQ(currency->BoundTextsCount(CurrencyID::Money), boundBefore);
    game.host().AdvanceSeconds(1);
    EXPECT_FALSE(IsOpen());
}

TEST_F(RewardScreenTest, TheBoxSlidesInAndOut) {
    RewardScreen* screen = Open(5, 4);
    ASSERT_NE(screen, nullptr);
    EXPECT_FLOAT_EQ(screen->boxMovingPart->anchoredPosition().x, RewardScreen::SlideDistance);
    game.host().AdvanceSeconds(1.05);
    EXPECT_NEAR(screen->boxMovingPart->anchoredPosition().x, 0, 1e-3);
    engine::Ref<engine::RectTransform> part = screen->boxMovingPart;
    // Closes itself 0.5 s after the fill (2.5 s after opening); the slide out takes 0.5 s.
    game.host().AdvanceSeconds(1.45 + 0.25);
    // This is 2.75 s after opening, halfway through the slide out that runs from 2.5 to 3.0 s, so
    // the part must still exist.
    ASSERT_TRUE(part);
    EXPECT_LT(part->anchoredPosition().x, 0);
}
