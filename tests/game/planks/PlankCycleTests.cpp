/*
 * Checks the rhythm in which planks come and go: nothing before the battle tutorial, then a wait
 * of 50 seconds, an offer that runs down or is used, and the same wait again. The tests step the
 * clock to either side of each limit and ask Offered whether a plank is showing. Bots are checked
 * to stay out of the cycle.
 */
#include <set>

#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "game/planks/PlankTestSupport.h"

TEST_F(PlankTest, NoPlankBeforeTheBattleTutorialIsCompleted) {
    auto* player = SpawnLocal();
    // Far longer than the 50 s wait, so the missing plank is due to the tutorial and not to the
    // clock.
    host.AdvanceSeconds(200);
    EXPECT_EQ(PlanksOf(player).CurrentBoosterPlankController(), nullptr);
    EXPECT_FALSE(ItemOf(player)->gameObject()->activeSelf());

    // The wait counts from the completion.
    CompleteBattleTutorial();
    host.AdvanceSeconds(49);
    EXPECT_FALSE(Offered(player));
    host.AdvanceSeconds(1.1);
    EXPECT_TRUE(Offered(player));
}

TEST_F(PlankTest, UntappedPlankRunsDownThenTheNextComesFiftySecondsLater) {
    CompleteBattleTutorial();
    auto* player = SpawnLocal();
    auto& planks = PlanksOf(player);
    ASSERT_TRUE(host.StepUntil([&] { return Offered(player); }, 51));
    EXPECT_GE(Now(), 50.0f);
    BoosterPlankController* offered = planks.CurrentBoosterPlankController();
    // A copy, since its values are still needed after the plank has gone.
    const BoosterPlankConfig config = offered->Config();
    ASSERT_GT(config.popUpDuration, 1);
    EXPECT_EQ(ItemOf(player)->boosterButton->image()->sprite(), config.boosterSprite);
    EXPECT_FALSE(offered->IsUsing());

    const float shownAt = Now();
    host.AdvanceSeconds(config.popUpDuration / 2);
    // The slider shows the share of pop-up time left; the tolerance allows for the length of a
    // frame.
    EXPECT_NEAR(ItemOf(player)->boosterSlider->value(), 0.5f, 0.03f);
    ASSERT_TRUE(host.StepUntil([&] { return !Offered(player); }, config.popUpDuration / 2 + 0.1));
    EXPECT_EQ(planks.CurrentBoosterPlankController(), nullptr);
    EXPECT_FALSE(offered->IsUsing());
    const float goneAt = Now();
    EXPECT_NEAR(goneAt - shownAt, config.popUpDuration, 0.1f);

    ASSERT_TRUE(host.StepUntil([&] { return Offered(player); }, 60));
    // The wait runs from the moment the plank went, not from when it was shown.
    EXPECT_NEAR(Now() - goneAt, 50, 0.1f);
}

TEST_F(PlankTest, UsedPlankRunsItsEffectThenTheWaitStartsAgain) {
    CompleteBattleTutorial();
    auto* player = SpawnLocal();
    auto& planks = PlanksOf(player);
    planks.ShowBooster(BoosterPlankType::MassEarn);
    host.Step();
    planks.UseBooster();
    EXPECT_TRUE(planks.IsUsingBooster());
    EXPECT_FALSE(ItemOf(player)->gameObject()->activeSelf());
    const float effect = ConfigOf(BoosterPlankType::MassEarn).effectDuration;
    // The pop-up time no longer counts once the effect runs.
    host.AdvanceSeconds(effect - 0.1);
    EXPECT_NE(planks.CurrentBoosterPlankController(), nullptr);
    host.AdvanceSeconds(0.2);
    EXPECT_EQ(planks.CurrentBoosterPlankController(), nullptr);
    EXPECT_FALSE(planks.IsUsingBooster());

    // A second use of the same advert changes nothing once the plank has gone.
    planks.UseBooster();
    EXPECT_FALSE(planks.IsUsingBooster());
    // 49 s is still inside the new wait; 49 + 1.1 = 50.1 s is just past it.
    host.AdvanceSeconds(49);
    EXPECT_FALSE(Offered(player));
    host.AdvanceSeconds(1.1);
    EXPECT_TRUE(Offered(player));
}

TEST_F(PlankTest, EveryKindComesUp) {
    CompleteBattleTutorial();
    auto* player = SpawnLocal();
    auto& planks = PlanksOf(player);
    std::set<BoosterPlankType> seen;
    // Kinds may repeat, and the set ignores repeats, so up to 40 offers are allowed for all four
    // to appear. Hiding each plank at once saves its pop-up time.
    for (int i = 0; i < 40 && seen.size() < 4; ++i) {
        ASSERT_TRUE(host.StepUntil([&] { return Offered(player); }, 60));
        seen.insert(planks.CurrentBoosterPlankController()->Config().boosterPlankType);
        planks.HideBooster();
    }
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(PlankTest, LevelBotsNeverShowPlanks) {
    CompleteBattleTutorial();
    SpawnLocal();
    auto* bot = SpawnBot(1.0f);
    host.AdvanceSeconds(120);
    EXPECT_EQ(PlanksOf(bot).CurrentBoosterPlankController(), nullptr);
    // The bot's module has no controller for this kind at all, not merely none on offer.
    EXPECT_EQ(PlanksOf(bot).GetBooster(BoosterPlankType::MassEarn), nullptr);
    EXPECT_FALSE(ItemOf(bot)->gameObject()->activeSelf());
}
