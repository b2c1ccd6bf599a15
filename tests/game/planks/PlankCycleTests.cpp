/*
 * Checks the cycle of booster plank offers: a 50 s wait that counts only once the Battle tutorial
 * is completed, an offer that runs down over popUpDuration, an effect that lasts effectDuration if
 * the plank is used, and then the wait again. Most tests spawn characters through the PlankTest
 * fixture and move its clock; the last boots the whole game and measures the drawn bar frame by
 * frame. CurrentBoosterPlankController() is null between offers, which the tests take as the sign
 * that a plank has gone.
 */
#include <set>
#include <vector>

#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/Infrastructure/States/LevelState.h"
#include "Scripts/Level/LevelManager.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "e2e/GameHost.h"
#include "engine/FindObjects.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Slider.h"
#include "game/planks/PlankTestSupport.h"

TEST_F(PlankTest, NoPlankBeforeTheBattleTutorialIsCompleted) {
    auto* player = SpawnLocal();
    // 200 s is four full waits, so a plank would have come up by now if the tutorial did not hold
    // it back.
    host.AdvanceSeconds(200);
    EXPECT_EQ(PlanksOf(player).CurrentBoosterPlankController(), nullptr);
    EXPECT_FALSE(ItemOf(player)->gameObject()->activeSelf());

    // The wait counts from the completion.
    CompleteBattleTutorial();
    host.AdvanceSeconds(49);
    EXPECT_FALSE(Offered(player));
    // 49 + 1.1 = 50.1 s after the completion, just past the wait.
    host.AdvanceSeconds(1.1);
    EXPECT_TRUE(Offered(player));
}

TEST_F(PlankTest, UntappedPlankRunsDownThenTheNextComesFiftySecondsLater) {
    CompleteBattleTutorial();
    auto* player = SpawnLocal();
    auto& planks = PlanksOf(player);
    ASSERT_TRUE(host.StepUntil([&] { return Offered(player); }, 51));
    // The step limit above bounds the wait at 51 s and this line bounds it from below at 50.
    EXPECT_GE(Now(), 50.0f);
    BoosterPlankController* offered = planks.CurrentBoosterPlankController();
    // The config is copied, so its values can still be used after the offer has ended.
    const BoosterPlankConfig config = offered->Config();
    ASSERT_GT(config.popUpDuration, 1);
    EXPECT_EQ(ItemOf(player)->boosterButton->image()->sprite(), config.boosterSprite);
    EXPECT_FALSE(offered->IsUsing());

    const float shownAt = Now();
    host.AdvanceSeconds(config.popUpDuration / 2);
    // The slider holds the share of time left, from 1 down to 0, so half the pop-up time reads
    // 0.5.
    EXPECT_NEAR(ItemOf(player)->boosterSlider->value(), 0.5f, 0.03f);
    ASSERT_TRUE(host.StepUntil([&] { return !Offered(player); }, config.popUpDuration / 2 + 0.1));
    EXPECT_EQ(planks.CurrentBoosterPlankController(), nullptr);
    // The controller is read after its offer ended, so it has to outlive being the current one.
    EXPECT_FALSE(offered->IsUsing());
    const float goneAt = Now();
    EXPECT_NEAR(goneAt - shownAt, config.popUpDuration, 0.1f);

    ASSERT_TRUE(host.StepUntil([&] { return Offered(player); }, 60));
    // The wait is measured from the moment the plank went, not from when it appeared.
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
    // effect - 0.1 + 0.2 puts the clock 0.1 s past the effect's end.
    host.AdvanceSeconds(0.2);
    EXPECT_EQ(planks.CurrentBoosterPlankController(), nullptr);
    EXPECT_FALSE(planks.IsUsingBooster());

    // A second use of the same advert changes nothing once the plank has gone.
    planks.UseBooster();
    EXPECT_FALSE(planks.IsUsingBooster());
    host.AdvanceSeconds(49);
    EXPECT_FALSE(Offered(player));
    // Since the effect ended 0.1 + 49 + 1.1 = 50.2 s have passed, so the useless second call did
    // not restart the wait.
    host.AdvanceSeconds(1.1);
    EXPECT_TRUE(Offered(player));
}

TEST_F(PlankTest, EveryKindComesUp) {
    CompleteBattleTutorial();
    auto* player = SpawnLocal();
    auto& planks = PlanksOf(player);
    std::set<BoosterPlankType> seen;
    // Stops as soon as four kinds have been seen. The cap of 40 turns a kind that never comes up
    // into a failed check instead of an endless loop; if the four were drawn evenly, a given one
    // would be missed 40 times with a chance of 0.75^40, about 0.00001.
    for (int i = 0; i < 40 && seen.size() < 4; ++i) {
        ASSERT_TRUE(host.StepUntil([&] { return Offered(player); }, 60));
        seen.insert(planks.CurrentBoosterPlankController()->Config().boosterPlankType);
        // Ending the offer by hand starts the next wait without sitting through the pop-up time.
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
    // The bot's module has no MassEarn booster at all, so there is nothing it could offer.
    EXPECT_EQ(PlanksOf(bot).GetBooster(BoosterPlankType::MassEarn), nullptr);
    EXPECT_FALSE(ItemOf(bot)->gameObject()->activeSelf());
}

// What a player sees of the offer's bar over the level's character: the drawn part of its
// fill, against the whole bar. The bar leans in the world, so it is measured along itself.
TEST(PlankOfferBarTest, ItsFillShrinksAsTheTimeToTapRunsOut) {
    e2e::GameHost game;
    ASSERT_TRUE(game.StepUntilState<LevelState>(30));
    AllServices::Container()
        .Single<StaticDataService>()
        ->DataHolder()
        .tutorialsData.completedTutorials.push_back(TutorialType::Battle);
    auto* level = engine::FindObjectOfType<LevelManager>();
    ASSERT_NE(level, nullptr);
    PlayerController* player = level->LocalPlayer();
    ASSERT_NE(player, nullptr);
    BoosterPlankItem* item = player->PlayerReferences()->playerCanvas->boosterPlank.get();
    ASSERT_TRUE(game.host().StepUntil([&] { return item->gameObject()->activeInHierarchy(); }, 60));

    engine::Slider* slider = item->boosterSlider.get();
    auto* bar = dynamic_cast<engine::RectTransform*>(slider->transform());
    auto* fill = slider->fillRect();
    ASSERT_NE(fill, nullptr);
    auto* colour = fill->GetComponent<engine::Image>();
    ASSERT_NE(colour, nullptr);
    // A fill of the right width would still be invisible if it were transparent or inactive.
    EXPECT_GT(colour->color().a, 0.5f);
    EXPECT_TRUE(fill->gameObject()->activeInHierarchy());
    ASSERT_GT(bar->GetScreenRect().width, 0);
    ASSERT_GT(bar->rect().width, 0);

    std::vector<float> drawn, onScreen;
    // Each pass samples before it steps, so the last sample comes from a frame in which the plank
    // was still shown. The cap ends the loop should the plank never go.
    while (item->gameObject()->activeInHierarchy() && drawn.size() < 10000) {
        drawn.push_back(fill->rect().width / bar->rect().width);
        onScreen.push_back(fill->GetScreenRect().width / bar->GetScreenRect().width);
        game.host().Step();
    }
    // On screen too the drawn fill runs down (its box keeps a little width from the lean).
    EXPECT_NEAR(onScreen.front(), 1.0f, 0.02f);
    EXPECT_LT(onScreen.back(), 0.25f);
    ASSERT_GT(drawn.size(), 60u);
    EXPECT_NEAR(drawn.front(), 1.0f, 0.02f);
    // The samples are one frame apart, so the middle one lies at about half the pop-up time.
    EXPECT_NEAR(drawn[drawn.size() / 2], 0.5f, 0.03f);
    EXPECT_LT(drawn.back(), 0.01f);
    // Neighbouring frames may be equal, but the fill must never grow again.
    for (std::size_t i = 1; i < drawn.size(); ++i)
        ASSERT_LE(drawn[i], drawn[i - 1]) << "frame " << i;
}
