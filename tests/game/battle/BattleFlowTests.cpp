/*
 * Plays whole battles through the buttons a player presses and through stepped host time, then
 * checks the screens, the currency and the saved data. A test enters the lobby, presses fight,
 * taps the background to start the clock and runs on to the result; FightToTheEnd covers
 * everything after the lobby in one call. gainAtEnd is read once the battle has run, as the
 * expected change in mass. Lobby(), Hud() and Result() give null while their screen is not up, so
 * they are fetched again after a screen change. Config, preferences and saved boosters must be set
 * before the step that builds the battle from them. The last test checks the rule for the rival's
 * object directly, with a table of inputs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "Modules/Roulette/Arrow.h"
#include "Modules/Roulette/BaseRoulette.h"
#include "Modules/Roulette/RouletteManager.h"
#include "Modules/Utils/FloatToUiExtension.h"
#include "Scripts/Data/GamePrefsKeys.h"
#include "Scripts/Infrastructure/States/LoadLevelState.h"
#include "Scripts/MyServices/Boosters/BoostersService.h"
#include "Scripts/MyServices/Upgrade/UpgradesService.h"
#include "Scripts/Player/Canvas/PlayerCanvas.h"
#include "Scripts/Player/Modules/PlayerAnimator.h"
#include "Scripts/Player/Modules/PlayerBoosters.h"
#include "Scripts/Player/Modules/PlayerItems.h"
#include "Scripts/Player/PlayerReferences.h"
#include "Scripts/UI/Screens/BattleLobbyScreen/BattleLobbyPlayer.h"
#include "Scripts/UI/Screens/InGameScreen/BoosterItem.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/PlayerPrefs.h"
#include "engine/Rendering/Animator.h"
#include "engine/Rendering/Camera.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "game/battle/BattleTestSupport.h"
#include "game/boosters/BoostersTestSupport.h"
#include "game/roulette/PointerOverSlice.h"

namespace {
// A rival far too strong for the third sport object.
void GiveTheRivalSportObject(int index) {
    // The flag makes the stored index count, and it serves one battle: once that battle has ended,
    // the usual rule picks the object again. Call this before the lobby is entered or the restart
    // is pressed, because the rival is built during those steps.
    engine::PlayerPrefs::SetInt(GamePrefsKeys::ShouldChangeItem, 1);
    engine::PlayerPrefs::SetInt(GamePrefsKeys::BotItemIndexForBattle, index);
}

// Looks the module up on each call, so the answer stays right after a restart has rebuilt the
// character. Callers compare the configs by value, not by address.
const PlayerSportObjectConfig* HeldBy(BattlePlayerController* player) {
    return player->Modules().Single<PlayerItems>()->ActiveSportObjectConfig();
}

} // namespace

// No object is forced on the rival here, so it gets object 1, the choice for the first battle. The
// local player holds object 2, which is enough to win.
TEST_F(BattleTest, AWonBattleAddsTheGainMovesOnAndContinueLeaves) {
    Currency().AddCurrency(CurrencyID::Mass, 100);
    EnterLobby();
    ASSERT_TRUE(Manager()->battleLobbyBg->activeSelf());
    Lobby()->fightButton->Press();
    // A fatal check, because the lines below dereference Hud(); with EXPECT the test would run on
    // into a null pointer.
    ASSERT_NE(Hud(), nullptr);
    EXPECT_EQ(Lobby(), nullptr);
    EXPECT_FALSE(Manager()->battleLobbyBg->activeSelf());

    // Before the first tap the time stands and nobody lifts.
    game.host().AdvanceSeconds(3);
    // Three seconds have passed and the text still shows the full time, so the clock waits for the
    // tap and not for the screen to open.
    EXPECT_EQ(Hud()->timerText->text(), "20");
    EXPECT_TRUE(Hud()->tapToStartObj->activeSelf());
    EXPECT_FLOAT_EQ(HeightOf(Manager()->LocalPlayer()), StartHeight());
    EXPECT_FLOAT_EQ(HeightOf(Manager()->BotPlayer()), StartHeight());

    // The first tap both lifts and starts the clock.
    Hud()->BgButton()->Press();
    EXPECT_TRUE(Manager()->BattleStarted());
    EXPECT_FALSE(Hud()->tapToStartObj->activeSelf());
    game.host().AdvanceSeconds(2);
    EXPECT_GT(HeightOf(Manager()->LocalPlayer()), StartHeight());
    EXPECT_NE(Hud()->timerText->text(), "20");

    RunUntilResult();
    const BattleResultScreenData* result = Result()->ScreenData();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->isWin);
    EXPECT_GT(gainAtEnd, 0);
    // The mass held before the battle stays and the gain comes on top: a gain of 40 would leave
    // 140. The tolerance covers float rounding in the sum.
    EXPECT_NEAR(Currency().GetCurrencyAmount(CurrencyID::Mass), 100 + gainAtEnd, 1e-3);
    EXPECT_EQ(Data().currentBattleBotIndex, 1);
    EXPECT_EQ(Result()->massDifferenceTitleText->text(), "You earned");
    const BattleScreensConfig& looks = StaticData().MainGameConfig().uiGeneralConfig.battleScreensConfig;
    EXPECT_EQ(Result()->massDifferenceText->text(), ToUiFormat(result->massDifference));
    EXPECT_EQ(Result()->massDifferenceText->color(), looks.resultWinColor);
    EXPECT_EQ(Result()->titleImage->sprite(), looks.resultWinTitleSprite);
    EXPECT_TRUE(Result()->objWin->activeSelf());
    EXPECT_FALSE(Result()->objLose->activeSelf());
    EXPECT_TRUE(Result()->rouletteManager->roulette->Arrow()->IsEnabled());
    // The default of 1 is what a fresh save reads, so one finished battle must store 2. The
    // rival's next object depends on this count.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GamePrefsKeys::BattleEnterIndex, 1), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GamePrefsKeys::ShouldChangeItem, 0), 0);

    Result()->winContinueButton->Press();
    EXPECT_TRUE(game.StepUntilState<LevelState>(10));
}

// A loss takes the same amount a win would have given, and the opponent index stays at 0. Skipping
// the opponent is a separate step, which moves the index without a second charge.
TEST_F(BattleTest, ALostBattleTakesTheGainAndTheSkipAdvertMovesOnWithoutTakingMore) {
    GiveTheRivalSportObject(12);
    Currency().AddCurrency(CurrencyID::Mass, 1000);
    EnterLobby();
    FightToTheEnd();
    const BattleResultScreenData* result = Result()->ScreenData();
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->isWin);
    // Kept as the base for the check after the skip, so that a further charge there would show up
    // apart from the loss itself.
    const float afterLoss = Currency().GetCurrencyAmount(CurrencyID::Mass);
    EXPECT_GT(gainAtEnd, 0);
    EXPECT_NEAR(afterLoss, 1000 - gainAtEnd, 1e-3);
    EXPECT_EQ(Data().currentBattleBotIndex, 0);
    EXPECT_EQ(Result()->massDifferenceTitleText->text(), "You will miss");
    const BattleScreensConfig& looks = StaticData().MainGameConfig().uiGeneralConfig.battleScreensConfig;
    EXPECT_EQ(Result()->massDifferenceText->text(), ToUiFormat(result->massDifference));
    EXPECT_EQ(Result()->massDifferenceText->color(), looks.resultLoseColor);
    EXPECT_EQ(Result()->titleImage->sprite(), looks.resultLoseTitleSprite);
    EXPECT_TRUE(Result()->objLose->activeSelf());
    EXPECT_FALSE(Result()->objWin->activeSelf());
    EXPECT_FALSE(Result()->rouletteManager->roulette->Arrow()->IsEnabled());

    Result()->rwSkipEnemy->Press();
    // Nothing is stepped between the press and these checks, so in this fixture the advert's
    // reward must be given within the press itself.
    EXPECT_EQ(Data().currentBattleBotIndex, 1);
    EXPECT_FLOAT_EQ(Currency().GetCurrencyAmount(CurrencyID::Mass), afterLoss);
    EXPECT_TRUE(game.StepUntilState<LevelState>(10));
}

// The player starts with no mass, so the whole loss exceeds what is held. The balance must stop at
// exactly 0, hence the exact comparison.
TEST_F(BattleTest, ALossNeverTakesMassBelowZero) {
    GiveTheRivalSportObject(12);
    EnterLobby();
    FightToTheEnd();
    EXPECT_FALSE(Result()->ScreenData()->isWin);
    EXPECT_EQ(Currency().GetCurrencyAmount(CurrencyID::Mass), 0);
}

// The forced object 12 is used up by the first battle. The second is winnable because the rival
// falls back to a weak object and the local player lifts with two hands.
TEST_F(BattleTest, RestartWithTwoItemsFightsTheSameRivalAgainAndCountsAgain) {
    GiveTheRivalSportObject(12);
    Currency().AddCurrency(CurrencyID::Mass, 1000);
    EnterLobby();
    FightToTheEnd();
    ASSERT_FALSE(Result()->ScreenData()->isWin);
    const float afterLoss = Currency().GetCurrencyAmount(CurrencyID::Mass);
    BattleResultScreen* firstResult = Result();
    // Counted before the restart, as a base. The controllers live on while their modules are
    // replaced, so a handler left behind by an old module would raise the count and run twice per
    // update.
    const std::size_t localUpdateHandlers = Manager()->LocalPlayer()->onUpdate.Count();
    const std::size_t botUpdateHandlers = Manager()->BotPlayer()->onUpdate.Count();

    firstResult->RestartWithBoosterButton->Press();
    EXPECT_EQ(Result(), nullptr);
    ASSERT_NE(Hud(), nullptr);
    EXPECT_TRUE(Hud()->tapToStartObj->activeSelf());
    EXPECT_FALSE(Manager()->BattleStarted());
    // The loss left the index at 0 and the restart does not move it, so the same opponent is
    // fought again. It moves to 1 after the win further down.
    EXPECT_EQ(Data().currentBattleBotIndex, 0);
    EXPECT_TRUE(AllServices::Container().Single<BoostersService>()->IsBoosterActive(BoosterType::DoubleHand));
    // The ended battle cleared the choice: the second battle gives the rival u - 2.
    EXPECT_EQ(*HeldBy(Manager()->BotPlayer()),
              StaticData().MainGameConfig().playersConfig.playerItemConfigs[0]);
    EXPECT_FLOAT_EQ(HeightOf(Manager()->LocalPlayer()), StartHeight());
    // The rebuilt participants keep no handler of the modules they replaced.
    EXPECT_EQ(Manager()->LocalPlayer()->onUpdate.Count(), localUpdateHandlers);
    EXPECT_EQ(Manager()->BotPlayer()->onUpdate.Count(), botUpdateHandlers);
    // Two hands: the object in both, both arm layers on.
    EXPECT_EQ(Manager()->LocalPlayer()->Modules().Single<PlayerItems>()->CurrentItems().size(), 2u);
    EXPECT_EQ(Manager()->LocalPlayer()->Modules().Single<PlayerAnimator>()->Animator()->GetLayerWeight(2), 1);

    // The restarted battle waits for a tap like the first one: after two seconds the rival is
    // still at its start height.
    game.host().AdvanceSeconds(2);
    EXPECT_FLOAT_EQ(HeightOf(Manager()->BotPlayer()), StartHeight());
    Hud()->BgButton()->Press();
    RunUntilResult();
    EXPECT_TRUE(Result()->ScreenData()->isWin);
    // The second battle is settled on its own. With 1000 at the start, a loss of 30 and a win of
    // 50, the mass goes to 970 and then 1020. gainAtEnd now holds the second battle's amount.
    EXPECT_NEAR(Currency().GetCurrencyAmount(CurrencyID::Mass), afterLoss + gainAtEnd, 1e-2);
    EXPECT_EQ(Data().currentBattleBotIndex, 1);
}

// The same booster type comes from two sources here: one saved by the player and one given free by
// the restart. The free one may run out or be cut off, but the saved one must not be spent for it.
TEST_F(BattleTest, TheRestartsFreeTwoHandsLeaveTheSavedBoosterAndEndWithTheBattle) {
    Data().savedBoosters = {BoosterType::DoubleHand};
    auto& boosters = *AllServices::Container().Single<BoostersService>();
    const float duration = boosters.PackConfig().GetBoosterConfig(BoosterType::DoubleHand)->duration;
    // Goes through Manager() and Modules() on each call, since every restart replaces the items
    // module and a kept pointer would go stale.
    auto hands = [] {
        return Manager()->LocalPlayer()->Modules().Single<PlayerItems>()->CurrentItems().size();
    };
    GiveTheRivalSportObject(12);
    EnterLobby();
    FightToTheEnd();
    ASSERT_FALSE(Result()->ScreenData()->isWin);

    // Every restart faces the strong rival again, so each battle is lost.
    GiveTheRivalSportObject(12);
    Result()->RestartWithBoosterButton->Press();
    ASSERT_NE(Hud(), nullptr);
    EXPECT_TRUE(boosters.IsBoosterActive(BoosterType::DoubleHand));
    EXPECT_EQ(hands(), 2u);
    // Kept to compare by address later: the button must be the very same object after the free
    // booster ends, not one removed and added again.
    BoosterItem* saved = Hud()->GetBoosterItem(BoosterType::DoubleHand);
    ASSERT_NE(saved, nullptr);

    // It runs out while the battle waits for its first tap: the saved one stays, ready.
    game.host().AdvanceSeconds(duration + 1);
    // One second past the booster's duration it is over, although the battle clock has not
    // started. Its time runs apart from the battle's.
    EXPECT_FALSE(boosters.IsBoosterActive(BoosterType::DoubleHand));
    EXPECT_EQ(hands(), 1u);
    EXPECT_EQ(Hud()->GetBoosterItem(BoosterType::DoubleHand), saved);
    EXPECT_FLOAT_EQ(saved->bgFillImage->fillAmount(), 1);
    EXPECT_EQ(Data().savedBoosters, std::vector<BoosterType>{BoosterType::DoubleHand});

    // Restarted again and left while it runs: it ends with the battle.
    Hud()->BgButton()->Press();
    RunUntilResult();
    ASSERT_FALSE(Result()->ScreenData()->isWin);
    // Set again because the battle just lost has used up the choice. Without it the rival would
    // get a weaker object, and the next battle might be won.
    GiveTheRivalSportObject(12);
    Result()->RestartWithBoosterButton->Press();
    ASSERT_NE(Hud(), nullptr);
    Hud()->BgButton()->Press();
    RunUntilResult();
    // Confirms that the booster outlasts the battle itself. Otherwise the later check, that
    // leaving ends it, would prove nothing.
    ASSERT_TRUE(boosters.IsBoosterActive(BoosterType::DoubleHand));
    Result()->loseContinueButton->Press();
    ASSERT_TRUE(game.StepUntilState<LevelState>(10));
    game.host().AdvanceSeconds(1);
    EXPECT_FALSE(boosters.IsAnyBoosterActive());
    auto* levelBoosters = Level()->LocalPlayer()->Modules().Single<PlayerBoosters>();
    EXPECT_TRUE(levelBoosters->ActiveBoosterTypes().empty());
    // Waits out a full duration in the level, so an expiry still pending from the battle would
    // have fired by now and taken the saved booster with it.
    game.host().AdvanceSeconds(duration);
    EXPECT_NE(Screen()->GetBoosterItem(BoosterType::DoubleHand), nullptr);
    EXPECT_EQ(Data().savedBoosters, std::vector<BoosterType>{BoosterType::DoubleHand});
}

// A running booster lives in two places, the service and the character's own module. The restart
// replaces the module, so the effect has to be applied again from what the service still holds.
TEST_F(BattleTest, ABoosterRunningWhenTheBattleRestartsIsPutBackOnTheRebuiltCharacter) {
    Data().savedBoosters = {BoosterType::AutoClick};
    auto& boosters = *AllServices::Container().Single<BoostersService>();
    auto localBoosters = [] { return Manager()->LocalPlayer()->Modules().Single<PlayerBoosters>(); };
    GiveTheRivalSportObject(12);
    EnterLobby();
    Lobby()->fightButton->Press();
    ASSERT_NE(Hud(), nullptr);
    BoosterItem* autoClick = Hud()->GetBoosterItem(BoosterType::AutoClick);
    ASSERT_NE(autoClick, nullptr);
    // Selected before the first tap, so the booster is already running when the battle starts and
    // must still be running when it ends.
    autoClick->selectButton->Press();
    ASSERT_TRUE(boosters.IsBoosterActive(BoosterType::AutoClick));
    ASSERT_TRUE(localBoosters()->IsBoosterActive(BoosterType::AutoClick));
    Hud()->BgButton()->Press();
    RunUntilResult();
    ASSERT_FALSE(Result()->ScreenData()->isWin);
    // The booster must have time left at this point, or the restart would have nothing to put
    // back.
    ASSERT_TRUE(boosters.IsBoosterActive(BoosterType::AutoClick));

    Result()->RestartWithBoosterButton->Press();
    ASSERT_NE(Hud(), nullptr);
    EXPECT_TRUE(localBoosters()->IsBoosterActive(BoosterType::AutoClick));
    EXPECT_TRUE(localBoosters()->IsBoosterActive(BoosterType::DoubleHand));

    // Taken from the bar, it is spent when it ends.
    ASSERT_NE(Hud()->GetBoosterItem(BoosterType::AutoClick), nullptr);
    // Stops on the frame where the service ends the booster, so the checks below see the
    // character, the bar and the saved data at that same moment.
    game.host().StepUntil([&] { return !boosters.IsBoosterActive(BoosterType::AutoClick); }, 30);
    EXPECT_FALSE(localBoosters()->IsBoosterActive(BoosterType::AutoClick));
    EXPECT_EQ(Hud()->GetBoosterItem(BoosterType::AutoClick), nullptr);
    EXPECT_TRUE(Data().savedBoosters.empty());
}

// Counts arm bends over a fixed time. The first local lift starts with the tap, while the rival's
// first one comes only after a full interval.
TEST_F(BattleTest, TheRivalLiftsEveryLiftDurationAndATenthAndTheLocalPlayerAfterItsPause) {
    EnterLobby();
    Lobby()->fightButton->Press();
    // Declared before the connections, which hold references to them. Locals are destroyed in
    // reverse order, so the counters outlive the handlers that write to them.
    int botLifts = 0;
    int localLifts = 0;
    auto* botAnimator = Manager()->BotPlayer()->Modules().Single<PlayerAnimator>();
    auto* localAnimator = Manager()->LocalPlayer()->Modules().Single<PlayerAnimator>();
    engine::ScopedConnection botCount = botAnimator->onBendArm.Connect([&](float) { ++botLifts; });
    engine::ScopedConnection localCount = localAnimator->onBendArm.Connect([&](float) { ++localLifts; });

    Hud()->BgButton()->Press();
    game.host().Step();
    EXPECT_EQ(localLifts, 1);
    // Taps while a lift runs do nothing.
    Hud()->BgButton()->Press();
    game.host().Step();
    EXPECT_EQ(localLifts, 1);
    // Still short of the rival's first lift at 1.4 s, even with the two single frames stepped
    // above.
    game.host().AdvanceSeconds(1.3);
    EXPECT_EQ(botLifts, 0);
    // Rival: 1.3 s lifts every 1.4 s; local: 1 s lifts every 0.6 + 1 s.
    game.host().AdvanceSeconds(12.0 - 1.3);
    // The rival lifts at 1.4, 2.8 and so on up to 11.2 s, which makes 8; the ninth would come at
    // 12.6. The local player lifts at 0, 1.6 and so on up to 11.2 s, also 8, with the ninth due at
    // 12.8.
    EXPECT_EQ(botLifts, 8);
    EXPECT_EQ(localLifts, 8);
}

TEST_F(BattleTest, TheLobbyCoversTheLoadThenComparesAndBackingOutKeepsTheRivalsObject) {
    ASSERT_FALSE(Data().tutorialsData.IsCompleted(TutorialType::Battle));
    Screen()->battleButton->Press();
    ASSERT_NE(Lobby(), nullptr);
    // While the battle scene loads there is nothing to compare or fight yet, so both buttons stay
    // hidden and the background covers the view. Once the load is done, all three switch over
    // together.
    EXPECT_FALSE(Lobby()->fightButton->gameObject()->activeSelf());
    EXPECT_FALSE(Lobby()->backButton->gameObject()->activeSelf());
    EXPECT_TRUE(Lobby()->bgObj->activeSelf());
    // Opening the lobby is the battle tutorial's step.
    EXPECT_TRUE(Data().tutorialsData.IsCompleted(TutorialType::Battle));

    ASSERT_TRUE(game.host().StepUntil([] { return Lobby()->fightButton->gameObject()->activeSelf(); }, 10));
    EXPECT_TRUE(Lobby()->backButton->gameObject()->activeSelf());
    EXPECT_FALSE(Lobby()->bgObj->activeSelf());

    // The first battle ever: the rival holds sport object 1 and lifts slower.
    const auto& config = StaticData().MainGameConfig();
    const BattleScreensConfig& colours = config.uiGeneralConfig.battleScreensConfig;
    EXPECT_EQ(*HeldBy(Manager()->BotPlayer()), config.playersConfig.playerItemConfigs[1]);
    BattleLobbyPlayer* local = Lobby()->localPlayerStats.get();
    BattleLobbyPlayer* bot = Lobby()->botStats.get();
    // Each value is coloured by comparison with the other side's: 4 beats 2 for mass, while for
    // lift time the shorter one wins, so the rival's 1.30s loses.
    EXPECT_EQ(local->massText->text(), "4");
    EXPECT_EQ(local->massText->color(), colours.lobbyWinColor);
    EXPECT_EQ(bot->massText->text(), "2");
    EXPECT_EQ(bot->massText->color(), colours.lobbyLoseColor);
    EXPECT_EQ(bot->liftDurationText->text(), "1.30s");
    EXPECT_EQ(bot->liftDurationText->color(), colours.lobbyLoseColor);
    EXPECT_EQ(local->liftDurationText->color(), colours.lobbyWinColor);
    EXPECT_TRUE(local->itemIconImage->gameObject()->activeSelf());
    EXPECT_EQ(local->itemIconImage->sprite(), config.playersConfig.playerItemConfigs[2].iconSprite);

    Lobby()->backButton->Press();
    ASSERT_TRUE(game.StepUntilState<LevelState>(10));
    game.host().AdvanceSeconds(1);
    Screen()->UpdateBattleButton();
    EnterLobby();
    // Backing out must not count as a battle. If it did, the rule for the second battle would give
    // 2 - 2 = 0 in place of object 1.
    EXPECT_EQ(*HeldBy(Manager()->BotPlayer()), config.playersConfig.playerItemConfigs[1]);
}

// The opponent index equals the size of the list, one past the last valid entry. The lobby still
// has to open, log a warning and lead back to the level without a result or a change in mass.
TEST_F(BattleTest, WithNoOpponentLeftTheFightLeadsBackWithoutABattle) {
    Currency().AddCurrency(CurrencyID::Mass, 100);
    Screen()->battleButton->Press();
    ASSERT_TRUE(game.InState<BattleState>());
    // The last opponent is gone before the battle scene is set up.
    const int count = static_cast<int>(StaticData().MainGameConfig().battleConfig.battleEnemies().size());
    // Changed once the battle state has been entered, since the lobby is opened by the button in
    // the level screen. The index is read later, when the scene is set up.
    Data().currentBattleBotIndex = count;
    engine::LogCapture log;
    ASSERT_TRUE(game.host().StepUntil(
        [] { return Lobby() && Lobby()->fightButton->gameObject()->activeSelf(); }, 10));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "There is no battle enemy " + std::to_string(count)));

    Lobby()->fightButton->Press();
    EXPECT_EQ(Hud(), nullptr);
    ASSERT_TRUE(game.StepUntilState<LevelState>(10));
    EXPECT_FLOAT_EQ(Currency().GetCurrencyAmount(CurrencyID::Mass), 100);
    EXPECT_EQ(Data().currentBattleBotIndex, count);
    EXPECT_FALSE(Screen()->battleButton->gameObject()->activeSelf());
    game.host().AdvanceSeconds(25); // the time a battle would take
    EXPECT_EQ(Result(), nullptr);
}

// A side is shown as winning only when it is strictly better, so a tie gives the losing colour to
// both.
TEST_F(BattleTest, EqualObjectsAndLiftTimesColourBothPanelsAsLosing) {
    auto& battle = StaticData().MainGameConfig().battleConfig;
    const float localDuration = AllServices::Container().Single<UpgradesService>()->GetValue(
        UpgradeType::LiftSpeed, UpgradeValueType::RealValue, 0);
    // Both opponent lists get the same value, so the test holds whichever of the two the game
    // reads.
    battle.battleEnemiesIP[0].liftDuration = localDuration;
    battle.battleEnemiesNoIP[0].liftDuration = localDuration;
    // Index 2 is the local player's own object, which makes the mass values equal as well.
    GiveTheRivalSportObject(2);
    EnterLobby();
    const BattleScreensConfig& colours = StaticData().MainGameConfig().uiGeneralConfig.battleScreensConfig;
    for (BattleLobbyPlayer* panel : {Lobby()->localPlayerStats.get(), Lobby()->botStats.get()}) {
        EXPECT_EQ(panel->massText->color(), colours.lobbyLoseColor);
        EXPECT_EQ(panel->liftDurationText->color(), colours.lobbyLoseColor);
    }
}

// The winner must be strictly higher. With no growth on either side the heights tie, the battle is
// lost, and a difference of 0 leaves the mass at 100.
TEST_F(BattleTest, EqualHeightsAtTheEndLose) {
    // Both hold the third sport object, which here gives no height: nobody grows.
    StaticData().MainGameConfig().playersConfig.playerItemConfigs[2].massIncome = 0;
    GiveTheRivalSportObject(2);
    Currency().AddCurrency(CurrencyID::Mass, 100);
    EnterLobby();
    FightToTheEnd();
    ASSERT_FLOAT_EQ(HeightOf(Manager()->LocalPlayer()), HeightOf(Manager()->BotPlayer()));
    const BattleResultScreenData* result = Result()->ScreenData();
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->isWin);
    EXPECT_FLOAT_EQ(result->massDifference, 0);
    EXPECT_EQ(Data().currentBattleBotIndex, 0);
    EXPECT_EQ(Result()->massDifferenceTitleText->text(), "You will miss");
    EXPECT_TRUE(Result()->objLose->activeSelf());
    EXPECT_FALSE(Result()->objWin->activeSelf());
    EXPECT_FLOAT_EQ(Currency().GetCurrencyAmount(CurrencyID::Mass), 100);
}

// The bar holds one button per booster type, whatever the number saved. Removing that button
// leaves one of the two saved entries, so a duplicate is not lost with it.
TEST_F(BattleTest, ABoosterSavedTwiceGivesOneBattleButton) {
    Data().savedBoosters = {BoosterType::DoubleHand, BoosterType::DoubleHand};
    EnterLobby();
    Lobby()->fightButton->Press();
    ASSERT_NE(Hud(), nullptr);
    ASSERT_EQ(Hud()->BoosterItems().size(), 1u);
    EXPECT_NE(Hud()->GetBoosterItem(BoosterType::DoubleHand), nullptr);
    EXPECT_EQ(Hud()->GetBoosterItem(BoosterType::AutoClick), nullptr);
    Hud()->RemoveBooster(BoosterType::DoubleHand);
    EXPECT_TRUE(Hud()->BoosterItems().empty());
    EXPECT_EQ(Data().savedBoosters, std::vector<BoosterType>{BoosterType::DoubleHand});
}

// Runs a full won battle for each case. The first case collects before the roulette has a value,
// the second with the arrow settled on a slice.
TEST_F(BattleTest, CollectingTheExtraMassPaysTheDifferenceTimesTheRouletteAndLeaves) {
    const struct {
        const char* when;
        double settle;
    } cases[] = {{"at once, before the roulette's first value", 0}, {"once the arrow is on a slice", 1.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        // The second pass starts from the level that the first one has just returned to, so the
        // test waits for its screen before the lobby is entered again.
        ASSERT_TRUE(game.host().StepUntil([] { return Screen() != nullptr; }, 5));
        game.host().AdvanceSeconds(1);
        EnterLobby();
        FightToTheEnd();
        ASSERT_TRUE(Result()->ScreenData()->isWin);
        const float difference = Result()->ScreenData()->massDifference;
        ASSERT_GT(difference, 0);
        // Sets the offer directly, which checks the text apart from the roulette: a difference of
        // 10 with a factor of 2 shows the text for 20.
        Result()->UpdateExtraMassText(2);
        EXPECT_EQ(Result()->rwCollectAmountText->text(), ToUiFormat(difference * 2));

        // Cleared, so only the roulette can write the offer's amount from here on.
        Result()->rwCollectAmountText->SetText("");
        game.host().AdvanceSeconds(c.settle);
        const float boost = Result()->rouletteManager->roulette->CurrentBoost();
        if (c.settle == 0) {
            ASSERT_EQ(boost, 0);
        } else {
            ASSERT_GT(boost, 0);
            // The arrow's slice keeps the offer's amount up to date.
            EXPECT_EQ(Result()->rwCollectAmountText->text(), ToUiFormat(difference * boost));
        }
        // The watched advert pays at least the difference itself.
        const float paid = difference * std::max(boost, 1.0f);
        const float mass = Currency().GetCurrencyAmount(CurrencyID::Mass);
        const float height = Data().lastHeight;
        Result()->rwCollectMass->Press();
        EXPECT_NEAR(Currency().GetCurrencyAmount(CurrencyID::Mass), mass + paid, 1e-2);
        // Mass and height are kept as separate values, so the extra mass must raise the saved
        // height too, by the converted amount.
        EXPECT_NEAR(Data().lastHeight, height + ConvertHelper::MassToHeight(paid), 1e-4);
        EXPECT_TRUE(game.StepUntilState<LevelState>(10));
    }
}

TEST_F(BattleTest, TheRouletteHighlightsShowsAndPaysTheSliceUnderItsPointer) {
    EnterLobby();
    FightToTheEnd();
    ASSERT_TRUE(Result()->ScreenData()->isWin);
    const float difference = Result()->ScreenData()->massDifference;
    OstrelRoulette::RouletteManager* manager = Result()->rouletteManager.get();
    OstrelRoulette::BaseRoulette* roulette = manager->roulette.get();
    // The boost reads 0 until the roulette has picked its first slice, so the sweep is watched
    // from the first real value on.
    ASSERT_TRUE(game.host().StepUntil([&] { return roulette->CurrentBoost() > 0; }, 1));

    // The fade-in at the start end, then a whole sweep there and back, frame by frame.
    const std::vector<int> visited = SweepThereAndBack(game.host(), roulette, [&](int slice) {
        const float boost = roulette->slices[static_cast<std::size_t>(slice)].boost;
        // The label and the offered amount are both compared with the boost of the slice under the
        // pointer, so either of them lagging behind the arrow fails here.
        EXPECT_EQ(manager->_label->text(), engine::Format("Collect! x{0}", boost));
        EXPECT_EQ(Result()->rwCollectAmountText->text(), ToUiFormat(difference * boost));
    });
    // Five slices there and four back. The far end appears once because the pointer turns round on
    // it without leaving the slice.
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 3, 4, 3, 2, 1, 0}));

    // Collected with the pointer on an x3 slice, near the x5 one: the x3 is paid.
    ASSERT_TRUE(game.host().StepUntil(
        [&] {
            const PointerOverSlice over = SliceUnderPointer(roulette);
            // On an edge two slices could both claim the pointer, so such frames are passed over
            // until the slice is certain.
            if (over.slice != 1 || over.onEdge)
                return false;
            // The arrow's position is put into the slice's own space, and the frame is accepted
            // once x is beyond a sixth of the width, towards the neighbouring slice. A payout that
            // rounded to the nearest high value would be caught there.
            auto* slice = dynamic_cast<engine::RectTransform*>(roulette->slicesTr[1].get());
            return slice->InverseTransformPoint(roulette->Arrow()->_arrow->position()).x >
                   slice->rect().width / 6;
        },
        3));
    ASSERT_FLOAT_EQ(roulette->slices[1].boost, 3);
    const float mass = Currency().GetCurrencyAmount(CurrencyID::Mass);
    // No frame is stepped after the condition matched, so the pointer is still on the x3 slice
    // when the button is pressed.
    Result()->rwCollectMass->Press();
    EXPECT_NEAR(Currency().GetCurrencyAmount(CurrencyID::Mass), mass + difference * 3, 1e-2);
    EXPECT_TRUE(game.StepUntilState<LevelState>(10));
}

TEST_F(BattleTest, TheHudCountsEachSidesGainAndFillsTheObjectOverEachLift) {
    EnterLobby();
    Lobby()->fightButton->Press();
    ASSERT_NE(Hud(), nullptr);
    BattlePlayerController* local = Manager()->LocalPlayer();
    BattlePlayerController* bot = Manager()->BotPlayer();
    EXPECT_EQ(Hud()->sportObjectIconImage->sprite(), HeldBy(local)->iconSprite);
    // Works out the expected text from the height gained since the start, converted to mass, so
    // the labels are checked against the characters and not against another label.
    auto gainOf = [](BattlePlayerController* player) {
        return ToUiFormat(ConvertHelper::HeightToMass(HeightOf(player) - StartHeight()));
    };

    Hud()->BgButton()->Press();
    const float lift = local->GetLiftDuration();
    game.host().AdvanceSeconds(lift * 0.5);
    EXPECT_NEAR(Hud()->sportObjectFillImage->fillAmount(), 0.5f, 0.05f);
    EXPECT_EQ(Hud()->localPlayerMassText->text(), gainOf(local));
    // Ends 0.1 s after the lift, inside the 0.6 s pause before the next one, when the fill has
    // gone back to empty.
    game.host().AdvanceSeconds(lift * 0.5 + 0.1);
    EXPECT_FLOAT_EQ(Hud()->sportObjectFillImage->fillAmount(), 0);

    ASSERT_TRUE(game.host().StepUntil([&] { return HeightOf(bot) > StartHeight(); }, 5));
    game.host().AdvanceSeconds(0.3);
    EXPECT_EQ(Hud()->localPlayerMassText->text(), gainOf(local));
    EXPECT_EQ(Hud()->enemyPlayerMassText->text(), gainOf(bot));
    // The two sides lift different objects at different rates. Unequal texts rule out that both
    // labels show the same player's gain.
    EXPECT_NE(Hud()->enemyPlayerMassText->text(), Hud()->localPlayerMassText->text());
}

// The rival's name takes the local player's colour too, and the height and score parts used
// elsewhere stay hidden over both heads.
TEST_F(BattleTest, BothFightersShowOnlyTheirNamesOverheadInTheLocalColour) {
    EnterLobby();
    const engine::Color colour =
        StaticData().MainGameConfig().uiGeneralConfig.inGameScreenConfig.localPlayerNickTextColor;
    const struct {
        BattlePlayerController* player;
        std::string name;
    } fighters[] = {{Manager()->LocalPlayer(), "You"},
                    {Manager()->BotPlayer(), Data().GetCurrentBattleBotNickname()}};
    for (const auto& f : fighters) {
        SCOPED_TRACE(f.name);
        PlayerCanvas* canvas = f.player->PlayerReferences()->playerCanvas.get();
        ASSERT_NE(canvas, nullptr);
        EXPECT_EQ(canvas->nickText->text(), f.name);
        EXPECT_EQ(canvas->nickText->color(), colour);
        EXPECT_FALSE(canvas->heightText->gameObject()->activeSelf());
        EXPECT_FALSE(canvas->currentScoreObj->activeSelf());
        EXPECT_FALSE(canvas->highScoreObj->gameObject()->activeSelf());
    }
}

TEST_F(BattleTest, TheCameraStandsFourHeightsFromThePivotAndFollowsTheGrowth) {
    EnterLobby();
    BattleManager* manager = Manager();
    // Measured from the pivot raised by the player's current height scale. The module is read on
    // each call, so the centre moves up as the player grows.
    auto distance = [manager] {
        auto* height = manager->LocalPlayer()->Modules().Single<AbstractPlayerHeight>();
        const engine::Vector3 centre =
            manager->cameraPivot->position() + engine::Vector3::up() * height->Scale();
        return engine::Vector3::Distance(manager->camera->transform()->position(), centre);
    };
    EXPECT_NEAR(distance(), 4 * StartHeight(), 1e-2f);
    EXPECT_FLOAT_EQ(manager->camera->nearClipPlane(), 0.1f);
    EXPECT_GE(manager->camera->farClipPlane(), 200);

    Lobby()->fightButton->Press();
    Hud()->BgButton()->Press();
    game.host().AdvanceSeconds(8);
    const float grown = HeightOf(manager->LocalPlayer());
    ASSERT_GT(grown, StartHeight() * 1.2f);
    // The camera eases towards its place; once the lifts pause it is there.
    EXPECT_NEAR(distance(), 4 * grown, 4 * (grown - StartHeight()) * 0.25f);
    EXPECT_GT(distance(), 4 * StartHeight() * 1.1f);
}

// The result's adverts on a network that completes only when told to.
class BattleAdvertsTest : public BattleTest {
protected:
    // The base set-up runs first, so the network is swapped in a game that already exists. A fatal
    // failure inside a helper only leaves that helper; the macro makes it end this function too.
    void SetUp() override {
        BattleTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(boosters_test::UseRewardedNetwork(rewarded));
    }
    // Created with the fixture, before SetUp uses it, and new for each test, so placements start
    // empty. The test keeps this pointer to change the outcome between presses and to read what
    // was asked for.
    std::shared_ptr<boosters_test::ScriptedRewarded> rewarded =
        std::make_shared<boosters_test::ScriptedRewarded>();
};

TEST_F(BattleAdvertsTest, EachResultButtonAsksForItsOwnAdvertAndAClosedOneChangesNothing) {
    GiveTheRivalSportObject(12);
    Currency().AddCurrency(CurrencyID::Mass, 1000);
    EnterLobby();
    FightToTheEnd();
    ASSERT_FALSE(Result()->ScreenData()->isWin);
    const float afterLoss = Currency().GetCurrencyAmount(CurrencyID::Mass);

    rewarded->completes = false;
    // Both adverts are requested but closed early. The requests are recorded, yet the result stays
    // up, the opponent index stays at 0 and no booster starts.
    Result()->rwSkipEnemy->Press();
    Result()->RestartWithBoosterButton->Press();
    EXPECT_EQ(rewarded->placements.size(), 2u);
    EXPECT_EQ(rewarded->CountMentioning("battle_skip"), 1);
    EXPECT_EQ(rewarded->CountMentioning("battle_restart"), 1);
    game.host().AdvanceSeconds(1);
    ASSERT_NE(Result(), nullptr);
    EXPECT_EQ(Data().currentBattleBotIndex, 0);
    EXPECT_FALSE(
        AllServices::Container().Single<BoostersService>()->IsBoosterActive(BoosterType::DoubleHand));

    // The restart, completed, gives a battle that is won; then the extra mass.
    rewarded->completes = true;
    // The forced object is used up, so the restarted battle has a weak rival against two hands and
    // is won, which brings up the extra mass offer.
    Result()->RestartWithBoosterButton->Press();
    ASSERT_NE(Hud(), nullptr);
    Hud()->BgButton()->Press();
    RunUntilResult();
    ASSERT_TRUE(Result()->ScreenData()->isWin);
    const float afterWin = Currency().GetCurrencyAmount(CurrencyID::Mass);
    ASSERT_GT(afterWin, afterLoss);
    rewarded->completes = false;
    Result()->rwCollectMass->Press();
    EXPECT_EQ(rewarded->CountMentioning("battle_extra_mass"), 1);
    game.host().AdvanceSeconds(1);
    ASSERT_NE(Result(), nullptr);
    // The win itself is already paid, so closing the advert for extra mass must leave exactly that
    // amount.
    EXPECT_FLOAT_EQ(Currency().GetCurrencyAmount(CurrencyID::Mass), afterWin);
}

TEST(BattleRivalSportObject, FollowsTheBattleCount) {
    struct Case {
        int u, n, roll, expected;
    };
    // Up to n = 1 the result is 1 whatever u is here; then n = 2 gives u - 2, n = 3 gives u - 1
    // and n = 4 gives u + 1. From n = 5 the roll decides: 25 gives u - 1, 26 and 49 give u, 50 and
    // 100 give u + 1. Results stop at 0, as with u = 1 and n = 2, where 1 - 2 becomes 0.
    const Case cases[] = {
        {5, 1, 0, 1},  {5, 0, 0, 1},  {5, 2, 0, 3},    {1, 2, 0, 0}, {5, 3, 0, 4},
        {0, 3, 0, 0},  {5, 4, 0, 6},  {5, 5, 25, 4},   {0, 5, 0, 0}, {5, 6, 26, 5},
        {5, 9, 49, 5}, {5, 5, 50, 6}, {5, 12, 100, 6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BattlePlayerController::BotItemIndex(c.u, c.n, c.roll), c.expected)
            << "u=" << c.u << " n=" << c.n << " roll=" << c.roll;
}
