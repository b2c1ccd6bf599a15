/*
 * Starts a lift or a sale by simulated taps, cuts it short by the store, the battle, a pause or a
 * restart, and checks that height, mass, money and the lift count come out as if it had run to its
 * end. The helpers work out the expected results before the tap and keep them in fixture fields,
 * so a test calls a helper first and compares afterwards. Live values come from the running level
 * and wallet, while the Saved helpers read the saved game, so those checks follow a step that
 * saves, such as a pause.
 */
#include <gtest/gtest.h>

#include "Scripts/Configs/MainGameConfig.h"
#include "Scripts/Helpers/ConvertHelper.h"
#include "Scripts/Infrastructure/States/BattleState.h"
#include "Scripts/Infrastructure/States/StoreState.h"
#include "Scripts/Player/Modules/PlayerHeight.h"
#include "Scripts/Player/PlayerController.h"
#include "Scripts/UI/Screens/StoreScreen/StoreScreen.h"
#include "engine/Input/TestPointer.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "game/level/LevelTestSupport.h"

namespace {
PlayersConfig& Players() {
    return AllServices::Container().Single<StaticDataService>()->MainGameConfig().playersConfig;
}
} // namespace

// The level left by a player while the character is still lifting or shrinking.
class LeavingTheLevelTest : public LevelTest {
protected:
    // Looked up afresh on each call, because going through the store or a battle takes the level
    // away. Both this and Height() give null while there is no level, so code that dereferences
    // them needs a running one.
    static PlayerController* Player() { return Level() ? Level()->LocalPlayer() : nullptr; }
    static PlayerHeight* Height() { return Player() ? Player()->Modules().Single<PlayerHeight>() : nullptr; }
    static float Mass() { return Currency().GetCurrencyAmount(CurrencyID::Mass); }
    static float SavedHeight() { return SavedGame()["lastHeight"].get<float>(); }
    static int SavedLiftsSinceSale() {
        return SavedGame()["playerSportObjectsData"]["afterResetLifts"].get<int>();
    }

    // Taps the free area and steps into the lift: a third of the way up, nothing paid yet.
    // Keeps what the whole lift is worth: its mass and the height it ends at.
    void TapAndLeaveItRunning() {
        // The expected values have to be taken before the tap, since the lift itself raises the
        // counter and the height they are computed from.
        PlayerController* player = Player();
        const float amount = player->GetHeightIncreaseAmount();
        // Both casts are needed: as integers, 3 lifts out of 10 would give 0 rather than 0.3, and
        // the curve would be read at its start.
        const float x = static_cast<float>(Data().playerSportObjectsData.afterResetLifts) /
                        static_cast<float>(Players().heightGainLifts);
        // The mass comes from the full amount, while the height gained is that amount scaled by
        // the curve. With an amount of 2 and a curve value of 0.5, the height rises by 1 but the
        // mass is still that of 2.
        liftMass = ConvertHelper::HeightToMass(amount, player);
        massBefore = Mass();
        liftsBefore = Data().playerSportObjectsData.afterResetLifts;
        const float before = Height()->CurrentHeight();
        liftEnd = before + Players().heightGainCurve.Evaluate(x) * amount;
        finger.Tap(FreeSpot());
        game.host().AdvanceSeconds(player->GetLiftDuration() / 3);
        // These checks prove that the lift is really cut in the middle. ASSERT_* works only in
        // functions returning void, so the results go to fields instead of being returned.
        ASSERT_TRUE(Height()->IsScaling());
        ASSERT_GT(Height()->CurrentHeight(), before);
        ASSERT_LT(Height()->CurrentHeight(), liftEnd);
        ASSERT_FLOAT_EQ(Mass(), massBefore);
    }

    // Lifts until done, then sells, and steps a third of the way down the shrink.
    void SellAndLeaveItShrinking() {
        // Each lift must end before the next tap, so that three whole lifts are paid and there is
        // mass to sell.
        for (int i = 0; i < 3; ++i) {
            finger.Tap(FreeSpot());
            ASSERT_TRUE(game.host().StepUntil([] { return !Height()->IsScaling(); }, 5));
        }
        // One more lift under way when the sale comes: it pays nothing.
        TapAndLeaveItRunning();
        // Read while the fourth lift is still running and unpaid, so this is the mass of the
        // finished lifts alone.
        sold = Mass();
        ASSERT_GT(sold, 0);
        finger.Tap(CentreOf(Screen()->resetHeightButton.get()));
        game.host().AdvanceSeconds(0.3);
        ASSERT_TRUE(Height()->IsResetting());
        ASSERT_GT(Height()->CurrentHeight(), Players().startHeight);
        ASSERT_FLOAT_EQ(Mass(), 0);
    }

    // Store button, then the store's back button (which saves the game).
    void ThroughTheStoreAndBack() {
        finger.Tap(CentreOf(Screen()->storeButton.get()));
        // The tap only starts the change of state, so the back button can't be looked up until the
        // store has been reached.
        ASSERT_TRUE(game.StepUntilState<StoreState>(10));
        game.host().AdvanceSeconds(1);
        StoreScreen* store = nullptr;
        ASSERT_TRUE(Screens().TryGet(ScreenID::StoreScreen, store));
        finger.Tap(CentreOf(store->backButton.get()));
        ASSERT_TRUE(game.StepUntilState<LevelState>(10));
        // Past the curtain, and before the first automatic lift.
        game.host().AdvanceSeconds(1);
        // The level is a new one now, and the tests go on to dereference Height().
        ASSERT_NE(Height(), nullptr);
    }

    // Needs sold to be set first and a wallet that held no money before the sale. A sale pays
    // whole units, so the money equals sold only for a whole mass. The lift counter is expected at
    // 1 after a sale, not at 0.
    void ExpectTheSaleSavedAsDone() {
        EXPECT_FLOAT_EQ(SavedHeight(), Players().startHeight);
        EXPECT_FLOAT_EQ(SavedAmount(CurrencyID::Money), sold);
        EXPECT_FLOAT_EQ(SavedAmount(CurrencyID::Mass), 0);
        EXPECT_EQ(SavedLiftsSinceSale(), 1);
    }

    // Can use game here because base class members are built before those of the derived class.
    engine::TestPointer finger{game.host()};
    // These four are filled by TapAndLeaveItRunning and describe the latest lift it started; a
    // second call overwrites them.
    float liftMass = 0;
    float liftEnd = 0;
    float massBefore = 0;
    int liftsBefore = 0;
    float sold = 0;
};

// The lift counts as finished on leaving: one cut at height 2.3 on its way from 2 to 3 is saved as
// 3. Paying it both on leaving and on return would show as twice liftMass.
TEST_F(LeavingTheLevelTest, ALiftCutShortByTheStoreButtonKeepsItsHeightAndPaysItsMassOnce) {
    TapAndLeaveItRunning();
    ThroughTheStoreAndBack();
    EXPECT_FLOAT_EQ(SavedHeight(), liftEnd);
    EXPECT_FLOAT_EQ(SavedAmount(CurrencyID::Mass), massBefore + liftMass);
    EXPECT_EQ(SavedLiftsSinceSale(), liftsBefore + 1);
    // The character comes back where the lift ended, and the mass is still paid once.
    EXPECT_FLOAT_EQ(Height()->CurrentHeight(), liftEnd);
    EXPECT_FLOAT_EQ(Mass(), massBefore + liftMass);
    EXPECT_EQ(Screen()->massText->text(), InGameScreen::FormatMass(massBefore + liftMass));
}

TEST_F(LeavingTheLevelTest, ALiftCutShortByTheBattleButtonKeepsItsHeightAndPaysItsMassOnce) {
    Data().playerSportObjectsData.currObjectIndex = 2;
    // The button has to be refreshed after the index changes, or the tap below might find it
    // hidden.
    Screen()->UpdateBattleButton();
    ASSERT_TRUE(Screen()->battleButton->gameObject()->activeSelf());
    TapAndLeaveItRunning();
    finger.Tap(CentreOf(Screen()->battleButton.get()));
    ASSERT_TRUE(game.InState<BattleState>());
    // The battle state is entered before the level is gone, so the test waits for the level to
    // disappear. From then on Height() is null, and the height can be checked only in the saved
    // game.
    ASSERT_TRUE(game.host().StepUntil([] { return Level() == nullptr; }, 10));
    game.host().AdvanceSeconds(2);
    EXPECT_FLOAT_EQ(Mass(), massBefore + liftMass);
    // There is no store back button on this path, so the pause is what writes the save.
    game.host().engine().SendPause(true);
    EXPECT_FLOAT_EQ(SavedHeight(), liftEnd);
    EXPECT_FLOAT_EQ(SavedAmount(CurrencyID::Mass), massBefore + liftMass);
    EXPECT_EQ(SavedLiftsSinceSale(), liftsBefore + 1);
    game.host().engine().SendPause(false);
}

TEST_F(LeavingTheLevelTest, APauseWithinALiftSavesItWholeAndTheAppEndingLosesNothing) {
    TapAndLeaveItRunning();
    game.host().engine().SendPause(true);
    EXPECT_FLOAT_EQ(SavedHeight(), liftEnd);
    EXPECT_FLOAT_EQ(SavedAmount(CurrencyID::Mass), massBefore + liftMass);
    EXPECT_EQ(SavedLiftsSinceSale(), liftsBefore + 1);

    // Restarted without resuming, so what is found afterwards can come only from the save made by
    // the pause.
    game.Restart();
    ASSERT_TRUE(game.StepUntilState<LevelState>(30));
    game.host().AdvanceSeconds(1);
    EXPECT_FLOAT_EQ(Height()->CurrentHeight(), liftEnd);
    EXPECT_FLOAT_EQ(Mass(), massBefore + liftMass);
}

TEST_F(LeavingTheLevelTest, ALiftPausedAndResumedFinishesWithoutPayingAgain) {
    TapAndLeaveItRunning();
    game.host().engine().SendPause(true);
    game.host().engine().SendPause(false);
    // The pause has already paid the lift in full, although the character is still rising.
    EXPECT_FLOAT_EQ(Mass(), massBefore + liftMass);
    // Paused again before the lift is up: the saved game still holds all of it.
    game.host().Step(2);
    ASSERT_TRUE(Height()->IsScaling());
    game.host().engine().SendPause(true);
    EXPECT_FLOAT_EQ(SavedHeight(), liftEnd);
    EXPECT_FLOAT_EQ(SavedAmount(CurrencyID::Mass), massBefore + liftMass);
    game.host().engine().SendPause(false);

    // Reaching the real end of the lift must not add liftMass a second time, nor raise the counter
    // again.
    ASSERT_TRUE(game.host().StepUntil([] { return !Height()->IsScaling(); }, 5));
    EXPECT_FLOAT_EQ(Mass(), massBefore + liftMass);
    EXPECT_EQ(Data().playerSportObjectsData.afterResetLifts, liftsBefore + 1);
    EXPECT_FLOAT_EQ(Height()->CurrentHeight(), liftEnd);
    EXPECT_FLOAT_EQ(Data().lastHeight, liftEnd);
}

// The plain case beside the interrupted ones: the lift was paid at its end, so leaving afterwards
// must add nothing.
TEST_F(LeavingTheLevelTest, ALiftThatEndsNormallyIsPaidOnce) {
    TapAndLeaveItRunning();
    ASSERT_TRUE(game.host().StepUntil([] { return !Height()->IsScaling(); }, 5));
    ThroughTheStoreAndBack();
    EXPECT_FLOAT_EQ(SavedAmount(CurrencyID::Mass), massBefore + liftMass);
    EXPECT_EQ(SavedLiftsSinceSale(), liftsBefore + 1);
    EXPECT_FLOAT_EQ(Mass(), massBefore + liftMass);
}

TEST_F(LeavingTheLevelTest, LeavingForTheStoreWithinASaleSavesTheShrinkAsDone) {
    SellAndLeaveItShrinking();
    ThroughTheStoreAndBack();
    ExpectTheSaleSavedAsDone();
    EXPECT_FLOAT_EQ(Height()->CurrentHeight(), Players().startHeight);
    EXPECT_FLOAT_EQ(Currency().GetCurrencyAmount(CurrencyID::Money), sold);
    EXPECT_FLOAT_EQ(Mass(), 0);
}

TEST_F(LeavingTheLevelTest, APauseWithinASaleSavesTheShrinkAsDoneAndTheAppEndingLosesNothing) {
    SellAndLeaveItShrinking();
    game.host().engine().SendPause(true);
    ExpectTheSaleSavedAsDone();

    game.Restart();
    ASSERT_TRUE(game.StepUntilState<LevelState>(30));
    game.host().AdvanceSeconds(1);
    EXPECT_FLOAT_EQ(Height()->CurrentHeight(), Players().startHeight);
    EXPECT_FLOAT_EQ(Currency().GetCurrencyAmount(CurrencyID::Money), sold);
    EXPECT_FLOAT_EQ(Mass(), 0);
}

// Saving the shrink as done leaves the running one to go on, so a second pause in the same shrink
// must save the same result and its end must not pay again.
TEST_F(LeavingTheLevelTest, ASalePausedAndResumedEndsAsDoneOnce) {
    SellAndLeaveItShrinking();
    game.host().engine().SendPause(true);
    game.host().engine().SendPause(false);
    game.host().Step(2);
    ASSERT_TRUE(Height()->IsResetting());
    game.host().engine().SendPause(true);
    ExpectTheSaleSavedAsDone();
    game.host().engine().SendPause(false);

    ASSERT_TRUE(game.host().StepUntil([] { return !Height()->IsScaling(); }, 5));
    EXPECT_FALSE(Height()->IsResetting());
    EXPECT_FLOAT_EQ(Height()->CurrentHeight(), Players().startHeight);
    EXPECT_EQ(Data().playerSportObjectsData.afterResetLifts, 1);
    EXPECT_FLOAT_EQ(Currency().GetCurrencyAmount(CurrencyID::Money), sold);
}

TEST_F(LeavingTheLevelTest, APauseAtTheSaleThatCutALiftShortPaysThatLiftNothing) {
    finger.Tap(FreeSpot());
    ASSERT_TRUE(game.host().StepUntil([] { return !Height()->IsScaling(); }, 5));
    TapAndLeaveItRunning();
    sold = Mass();
    // Pressed directly and paused with no frame between, so the sale has to be complete in the
    // save at once, before money icons or the shrink have had time to move.
    Screen()->resetHeightButton->Press();
    game.host().engine().SendPause(true);
    EXPECT_FLOAT_EQ(SavedAmount(CurrencyID::Mass), 0);
    ExpectTheSaleSavedAsDone();
    game.host().engine().SendPause(false);
    ASSERT_TRUE(game.host().StepUntil([] { return !Height()->IsScaling(); }, 5));
    EXPECT_FLOAT_EQ(Mass(), 0);
    EXPECT_FLOAT_EQ(Height()->CurrentHeight(), Players().startHeight);
}
