/*
 * Follows a booster through its life: start, countdown, restart, natural end, leaving the level
 * and coming back from the saved data. The service holds the timers, while the character's module,
 * the bar button and the saved list mirror them, so the tests compare these after each change.
 * Running out clears all of them, whereas leaving the level stops the booster but keeps its button
 * and saved entry. The last two tests do without the fixture: one starts its own host and the
 * other uses the character's module alone.
 */
#include <algorithm>

#include "Scripts/Infrastructure/GameBootstrapper.h"
#include "Scripts/Infrastructure/States/LoadLevelState.h"
#include "Scripts/UI/Screens/InGameScreen/BoosterItem.h"
#include "engine/UI/Image.h"
#include "game/boosters/BoostersTestSupport.h"

namespace {
// Looks in the data holder in memory, not in anything written to storage.
bool Saved(BoosterType type) {
    const auto& saved = AllServices::Container().Single<StaticDataService>()->DataHolder().savedBoosters;
    return std::find(saved.begin(), saved.end(), type) != saved.end();
}
} // namespace

TEST_F(BoostersTest, ABoosterRunsForItsDurationThenEndsOnTheCharacterAndInTheBar) {
    Screen()->SpawnBoosters({BoosterType::DoubleMass});
    Boosters().UseSkill(BoosterType::DoubleMass);
    EXPECT_TRUE(Boosters().IsBoosterActive(BoosterType::DoubleMass));
    EXPECT_TRUE(Boosters().IsAnyBoosterActive());
    EXPECT_FALSE(Boosters().IsBoosterActive(BoosterType::AutoClick));
    EXPECT_TRUE(LocalBoosters()->IsBoosterActive(BoosterType::DoubleMass));

    const float duration = Duration(BoosterType::DoubleMass);
    // With a duration of 60 seconds this would leave 40, so both the timer and the button's fill
    // should stand at two thirds.
    game.host().AdvanceSeconds(duration / 3);
    EXPECT_NEAR(Boosters().GetBoosterTimer(BoosterType::DoubleMass), duration * 2 / 3, 0.05f);
    BoosterItem* item = Screen()->GetBoosterItem(BoosterType::DoubleMass);
    ASSERT_NE(item, nullptr);
    EXPECT_NEAR(item->bgFillImage->fillAmount(), 2.0f / 3, 0.01f);
    EXPECT_TRUE(Saved(BoosterType::DoubleMass));

    // The two advances add up to the duration plus a tenth of a second, just past the end.
    game.host().AdvanceSeconds(duration * 2 / 3 + 0.1);
    EXPECT_FALSE(Boosters().IsBoosterActive(BoosterType::DoubleMass));
    EXPECT_FALSE(Boosters().IsAnyBoosterActive());
    EXPECT_EQ(Boosters().GetBoosterTimer(BoosterType::DoubleMass), 0);
    EXPECT_TRUE(LocalBoosters()->ActiveBoosterTypes().empty());
    // Running out takes the button off the bar and the type out of the saved list, so the booster
    // does not return on the next run.
    EXPECT_EQ(Screen()->GetBoosterItem(BoosterType::DoubleMass), nullptr);
    EXPECT_FALSE(Saved(BoosterType::DoubleMass));
}

TEST_F(BoostersTest, ARestartedBoosterRunsItsFullTimeAgainAndOneEndStopsItsEffect) {
    const float base = Local()->GetHeightIncreaseAmount();
    const float duration = Duration(BoosterType::DoubleMass);
    Boosters().UseSkill(BoosterType::DoubleMass);
    game.host().AdvanceSeconds(duration / 2);
    // Restarts at half time. The timer goes back to the full duration; it is not extended to one
    // and a half.
    Boosters().UseSkill(BoosterType::DoubleMass);
    EXPECT_FLOAT_EQ(Boosters().GetBoosterTimer(BoosterType::DoubleMass), duration);
    // Doubled once, not twice, although the booster was started twice.
    EXPECT_NEAR(Local()->GetHeightIncreaseAmount(), base * 2, base * 1e-4f);

    // One second beyond the end of the first start, so a booster still running here owes it to the
    // restart.
    game.host().AdvanceSeconds(duration / 2 + 1);
    EXPECT_TRUE(Boosters().IsBoosterActive(BoosterType::DoubleMass));
    // Now one second beyond the end of the restart.
    game.host().AdvanceSeconds(duration / 2);
    EXPECT_FALSE(Boosters().IsBoosterActive(BoosterType::DoubleMass));
    // The restart left no second entry behind: the character is back to plain lifts.
    EXPECT_FALSE(LocalBoosters()->IsBoosterActive(BoosterType::DoubleMass));
    // The character's module keeps an entry per start, so a second start passed on to it would
    // survive the single end and keep lifts doubled.
    EXPECT_NEAR(Local()->GetHeightIncreaseAmount(), base, base * 1e-4f);
}

TEST_F(BoostersTest, InTheReviewPhaseBoostersNeverCountDownAndNothingIsOffered) {
    StaticData().MainGameConfig().isReviewPhase = true;
    // Index 4 would normally bring the first level offer, so its flag staying false shows that
    // offers are off.
    Data().playerSportObjectsData.currObjectIndex = 4;
    Boosters().UseSkill(BoosterType::AutoClick);
    game.host().AdvanceSeconds(10);
    EXPECT_FLOAT_EQ(Boosters().GetBoosterTimer(BoosterType::AutoClick), Duration(BoosterType::AutoClick));
    EXPECT_FALSE(BoostersService::isLevelFourBoosterShowed());
    EXPECT_EQ(OfferScreen(), nullptr);
}

TEST_F(BoostersTest, LeavingTheLevelStopsBoostersWithoutEndStepsAndTheButtonComesBack) {
    Screen()->SpawnBoosters({BoosterType::DoubleMass});
    Boosters().UseSkill(BoosterType::DoubleMass);
    game.host().AdvanceSeconds(2);
    game.Machine()->Enter<LoadLevelState, LoadLevelStateData>(LoadLevelStateData{false});
    // Checked without a step: entering the loading state stops the boosters at once.
    EXPECT_FALSE(Boosters().IsAnyBoosterActive());
    ASSERT_TRUE(game.StepUntilState<LevelState>(30));
    game.host().AdvanceSeconds(1);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_FALSE(Boosters().IsBoosterActive(BoosterType::DoubleMass));
    // The button is back but idle. Had the end steps run, both it and the saved entry would be
    // gone, as after a natural end.
    EXPECT_NE(Screen()->GetBoosterItem(BoosterType::DoubleMass), nullptr);
    EXPECT_TRUE(Saved(BoosterType::DoubleMass));
    // The new character starts without the stopped booster.
    EXPECT_TRUE(LocalBoosters()->ActiveBoosterTypes().empty());
}

TEST_F(BoostersTest, SavedBoostersComeBackInTheBarOfTheNextRunOncePerType) {
    Data().savedBoosters = {BoosterType::AutoClick, BoosterType::DoubleHand, BoosterType::DoubleHand};
    // The list was changed in memory only, so the pause must come before the restart to give it a
    // chance to be saved.
    GameBootstrapper::instance()->OnApplicationPause(true);
    game.Restart();
    ASSERT_TRUE(game.StepUntilState<LevelState>(30));
    game.host().AdvanceSeconds(1);
    ASSERT_NE(Screen(), nullptr);
    // Three saved entries make two buttons: the repeated DoubleHand is dropped and the saved order
    // is kept.
    ASSERT_EQ(Screen()->BoosterItems().size(), 2u);
    EXPECT_EQ(Screen()->BoosterItems()[0]->BoosterType(), BoosterType::AutoClick);
    EXPECT_EQ(Screen()->BoosterItems()[1]->BoosterType(), BoosterType::DoubleHand);
    EXPECT_FALSE(Boosters().IsAnyBoosterActive());
}

TEST(BoostersOffline, TheDoubleInitializedEventHangsTheTicksOnce) {
    e2e::GameHost game(false);
    ASSERT_TRUE(game.StepUntilState<LevelState>(40));
    game.host().AdvanceSeconds(1);
    auto& boosters = *AllServices::Container().Single<BoostersService>();
    ASSERT_TRUE(boosters.IsTicking());
    boosters.UseSkill(BoosterType::DoubleHand);
    const float before = boosters.GetBoosterTimer(BoosterType::DoubleHand);
    game.host().Step();
    // Ticks attached twice would take 2/60 second off the timer in one step, far outside the
    // tolerance.
    EXPECT_NEAR(before - boosters.GetBoosterTimer(BoosterType::DoubleHand), 1.0f / 60, 1e-4f);
}

// Exercises the module's plain list, which does not merge repeated starts; callers have to match
// every start with an end.
TEST(PlayerBoostersModule, ListsOneEntryPerStartAndRejectsUnknownValues) {
    PlayerBoosters boosters(nullptr);
    boosters.OnStartBooster(BoosterType::AutoClick);
    boosters.OnStartBooster(BoosterType::AutoClick);
    boosters.OnStartBooster(BoosterType::Unknown);
    // Two AutoClick entries and one Unknown: Unknown is accepted and takes up an entry of its own.
    EXPECT_EQ(boosters.ActiveBoosterTypes().size(), 3u);
    // An end removes one entry, so after two starts the booster stays active until the second end.
    boosters.OnEndBooster(BoosterType::AutoClick);
    EXPECT_TRUE(boosters.IsBoosterActive(BoosterType::AutoClick));
    boosters.OnEndBooster(BoosterType::AutoClick);
    EXPECT_FALSE(boosters.IsBoosterActive(BoosterType::AutoClick));
    // Values such as 7 and -2 throw on start and on end alike and are not silently ignored.
    EXPECT_THROW(boosters.OnStartBooster(static_cast<BoosterType>(7)), std::out_of_range);
    EXPECT_THROW(boosters.OnEndBooster(static_cast<BoosterType>(-2)), std::out_of_range);
}
