/*
 * Drives the in-level screen of a running game and checks what it shows, what it catches and what
 * it leaves behind. Tests act through pointer taps, button presses or the services, let the host
 * step through simulated time, and then read widgets, currencies and configuration. StaticData()
 * and Data() give the live objects, so a test can edit them in place. Such an edit raises no event
 * by itself, which is why many tests follow it with ReopenScreen() or an explicit refresh.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "Modules/Utils/FloatToUiExtension.h"
#include "OstrelToolKit/Runtime/Core/Infastructure/OstrelToolKit.h"
#include "Scripts/BoosterPlank/BoosterPlankItem.h"
#include "Scripts/Configs/MainGameConfig.h"
#include "Scripts/Helpers/ConvertHelper.h"
#include "Scripts/MyServices/Upgrade/UpgradesService.h"
#include "Scripts/Player/Canvas/PlayerCanvas.h"
#include "Scripts/Player/Modules/AbstractPlayerHeight.h"
#include "Scripts/Player/Modules/PlayerBoosterPlanks.h"
#include "Scripts/Player/Modules/PlayerHeight.h"
#include "Scripts/Player/PlayerController.h"
#include "Scripts/Player/PlayerReferences.h"
#include "Scripts/UI/Screens/InGameScreen/MassIncomeItem.h"
#include "Scripts/UI/Screens/InGameScreen/RewardedResetHeight.h"
#include "Scripts/UI/Screens/UpgradesScreen/UpgradeItem.h"
#include "Scripts/UI/Screens/UpgradesScreen/UpgradesScreen.h"
#include "engine/FindObjects.h"
#include "engine/Input/TestPointer.h"
#include "engine/Json.h"
#include "engine/Rendering/Screen.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Raycast.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "game/boosters/BoostersTestSupport.h"
#include "game/level/LevelTestSupport.h"

namespace {
PlayerHeight* LocalHeight(LevelManager* level) {
    return level->LocalPlayer()->Modules().Single<PlayerHeight>();
}
} // namespace

TEST_F(LevelTest, ATapOnTheFreeAreaLiftsOnceAndATapOnAControlDoesNot) {
    engine::TestPointer finger(game.host());
    // Held down for several frames: one lift.
    finger.Press(FreeSpot());
    game.host().Step(5);
    // One lift is still to finish; a lift for each held frame would leave more.
    EXPECT_EQ(LocalHeight(Level())->ManualLiftsLeft(), 1);
    finger.Release();
    // Three seconds let the lift finish and pay its mass. The sale below needs that mass, or its
    // drop to zero would prove nothing.
    game.host().AdvanceSeconds(3);
    ASSERT_EQ(LocalHeight(Level())->ManualLiftsLeft(), 0);
    const float mass = Currency().GetCurrencyAmount(CurrencyID::Mass);
    EXPECT_GT(mass, 0);

    // A tap on the sell button sells and lifts nothing.
    auto* sell = dynamic_cast<engine::RectTransform*>(Screen()->resetHeightButton->transform());
    ASSERT_NE(sell, nullptr);
    finger.Tap(sell->GetScreenRect().center());
    // The mass going to zero with no lift pending shows that the button took the tap and did not
    // pass it on to the play area.
    EXPECT_EQ(LocalHeight(Level())->ManualLiftsLeft(), 0);
    EXPECT_EQ(Currency().GetCurrencyAmount(CurrencyID::Mass), 0);
}

TEST_F(LevelTest, TheMassLabelShowsEveryLiftsMassAsSoonAsItIsPaid) {
    engine::TestPointer finger(game.host());
    for (int lift = 0; lift < 3; ++lift) {
        const float before = Currency().GetCurrencyAmount(CurrencyID::Mass);
        finger.Tap(FreeSpot());
        // Stepping stops at the first frame in which the amount differs, so a label that catches
        // up a frame later fails the comparison below.
        ASSERT_TRUE(game.host().StepUntil(
            [&] { return Currency().GetCurrencyAmount(CurrencyID::Mass) != before; }, 5));
        EXPECT_EQ(Screen()->massText->text(),
                  InGameScreen::FormatMass(Currency().GetCurrencyAmount(CurrencyID::Mass)))
            << lift;
    }
}

TEST_F(LevelTest, TheLiftThatBringsTheMassToTheSecondObjectsPriceMovesTheFirstTutorialOn) {
    ASSERT_TRUE(Tutorials().IsStepAndType(TutorialType::Introduce, 0));
    PlayerController* player = Level()->LocalPlayer();
    // Starting from zero makes the total after one lift equal to that lift's pay.
    Currency().ResetCurrencyAmount(CurrencyID::Mass);
    // The price is exactly what the next lift pays.
    StaticData().MainGameConfig().playersConfig.playerItemConfigs[1].price =
        ConvertHelper::HeightToMass(player->GetHeightIncreaseAmount(), player);
    engine::TestPointer finger(game.host());
    finger.Tap(FreeSpot());
    ASSERT_TRUE(game.host().StepUntil([&] { return Currency().GetCurrencyAmount(CurrencyID::Mass) > 0; }, 5));
    EXPECT_FLOAT_EQ(Currency().GetCurrencyAmount(CurrencyID::Mass),
                    StaticData().MainGameConfig().playersConfig.playerItemConfigs[1].price);
    // The mass only equals the price here, so the step has to advance on reaching it, not on
    // passing it.
    EXPECT_TRUE(Tutorials().IsStepAndType(TutorialType::Introduce, 1));
}

TEST_F(LevelTest, ClosingAllScreensEndsEveryBindingOfTheScreen) {
    // The counts are taken while the screen is open. Other holders have bindings of their own, so
    // the checks look at differences, not at zero.
    const int boundBefore = Currency().BoundTextsCount(CurrencyID::Money);
    ASSERT_GE(boundBefore, 1);
    const std::size_t listeners = Currency().CurrencyAdded().Count();
    const std::size_t purchaseListeners = SportObjects().sportObjectChanged.Count();
    Screens().CloseAll();
    game.host().Step();
    // Exactly one money text goes with the screen; any others stay bound.
    EXPECT_EQ(Currency().BoundTextsCount(CurrencyID::Money), boundBefore - 1);
    EXPECT_LT(Currency().CurrencyAdded().Count(), listeners);
    // The characters still follow purchases; the screen does not.
    EXPECT_EQ(SportObjects().sportObjectChanged.Count(), purchaseListeners - 1);
    // Events after the screen is gone reach nothing of it.
    Currency().AddCurrency(CurrencyID::Money, 100);
    Currency().AddCurrency(CurrencyID::Mass, 5);
    SportObjects().sportObjectChanged.Raise();
    // There is nothing left to compare: a listener that outlived the screen would run into
    // destroyed objects in these calls or in this step.
    game.host().Step();
}

TEST_F(LevelTest, BattleButtonShowsFromTheThirdObjectUntilEveryRivalIsBeaten) {
    EXPECT_FALSE(Screen()->battleButton->gameObject()->activeSelf());
    // The index counts from zero, so 2 is the third object. Writing the field tells nobody, hence
    // the direct call to UpdateBattleButton().
    Data().playerSportObjectsData.currObjectIndex = 2;
    Screen()->UpdateBattleButton();
    EXPECT_TRUE(Screen()->battleButton->gameObject()->activeSelf());
    // Showing the button also makes the battle tutorial the current one.
    EXPECT_EQ(Tutorials().CurrentTutorialType(), TutorialType::Battle);
    // An index equal to the number of enemies is one past the last, which means that all are
    // beaten.
    Data().currentBattleBotIndex =
        static_cast<int>(StaticData().MainGameConfig().battleConfig.battleEnemies().size());
    Screen()->UpdateBattleButton();
    EXPECT_FALSE(Screen()->battleButton->gameObject()->activeSelf());
}

TEST_F(LevelTest, UpgradesBadgeCountsAffordableUpgrades) {
    EXPECT_FALSE(Screen()->upgradesNotif->activeSelf());
    // AddCurrency() notifies the screen, so the badge changes without a reopen or a step.
    Currency().AddCurrency(CurrencyID::Money, 1e6f);
    EXPECT_TRUE(Screen()->upgradesNotif->activeSelf());
    EXPECT_NE(Screen()->upgradesNotifAmountText->text(), "0");
}

TEST_F(LevelTest, TheUpgradesBadgeCountsEachAffordableUpgradeAndFollowsAFreeUpgrade) {
    auto& upgrades = *AllServices::Container().Single<UpgradesService>();
    const UpgradeType types[] = {UpgradeType::LiftSpeed, UpgradeType::Earnings, UpgradeType::OfflineIncome};
    // The second argument is an offset from the current level: 0 asks for the price of the upgrade
    // on offer, 1 for the one after it.
    auto cost = [&](UpgradeType type, int above) {
        return upgrades.GetValue(type, UpgradeValueType::Cost, above);
    };
    UpgradeType cheapest = types[0];
    for (UpgradeType type : types)
        if (cost(type, 0) < cost(cheapest, 0))
            cheapest = type;
    float dearest = 0;
    for (UpgradeType type : types)
        dearest = std::max(dearest, cost(type, 0));
    // The money covers the dearest upgrade but not all three together. The badge still says 3
    // because each upgrade is compared with the full balance by itself.
    Currency().AddCurrency(CurrencyID::Money, dearest);
    EXPECT_EQ(Screen()->upgradesNotifAmountText->text(), "3");

    // Only the cheapest is affordable, and only once.
    Currency().ResetCurrencyAmount(CurrencyID::Money);
    Currency().AddCurrency(CurrencyID::Money, cost(cheapest, 0));
    // Guards the expected count of 1: a second upgrade at the same price would be affordable too.
    for (UpgradeType type : types) {
        if (type != cheapest) {
            ASSERT_GT(cost(type, 0), cost(cheapest, 0));
        }
    }
    // The last check needs this price step. If the next level cost no more, the badge would
    // rightly stay after the free upgrade.
    ASSERT_GT(cost(cheapest, 1), cost(cheapest, 0));
    ASSERT_TRUE(Screen()->upgradesNotif->activeSelf());
    EXPECT_EQ(Screen()->upgradesNotifAmountText->text(), "1");

    // An advert upgrade takes no money, yet the badge sees the dearer next level.
    ASSERT_TRUE(game.host().StepUntil([] { return Ostrel::OstrelToolKit::Instance().wasInitialized(); }, 30));
    Screen()->upgradesButton->Press();
    game.host().Step();
    UpgradesScreen* screen = nullptr;
    ASSERT_TRUE(Screens().TryGet(ScreenID::UpgradeScreen, screen));
    for (auto& row : screen->UpgradeItems()) {
        if (row && row->Type() == cheapest)
            row->ADUpgradeButton()->Press();
    }
    ASSERT_EQ(upgrades.GetUpgradeData(cheapest).upgradeLevel, 2);
    // The balance still equals the old price, which is now below the new one. Nothing is
    // affordable any more, so the badge goes away although no money moved.
    EXPECT_FALSE(Screen()->upgradesNotif->activeSelf());
}

// Unlike the test that writes the index, this one buys through the service and calls no refresh,
// so the purchase itself has to update the button.
TEST_F(LevelTest, TheBattleButtonComesWithThePurchaseOfTheThirdObject) {
    const auto& objects = StaticData().MainGameConfig().playersConfig.playerItemConfigs;
    ASSERT_TRUE(SportObjects().BuyNewSportObject(true, objects[1]));
    EXPECT_FALSE(Screen()->battleButton->gameObject()->activeSelf());
    // The rule must hold for a newly opened screen as well as for one that was open during the
    // purchase.
    ReopenScreen();
    EXPECT_FALSE(Screen()->battleButton->gameObject()->activeSelf());
    ASSERT_TRUE(SportObjects().BuyNewSportObject(true, objects[2]));
    EXPECT_TRUE(Screen()->battleButton->gameObject()->activeSelf());
}

TEST_F(LevelTest, TheUpgradesButtonOpensTheUpgradesScreen) {
    UpgradesScreen* screen = nullptr;
    // TryGet() fails while the screen is not open; this rules out that it was there before the
    // press.
    ASSERT_FALSE(Screens().TryGet(ScreenID::UpgradeScreen, screen));
    Screen()->upgradesButton->Press();
    game.host().Step();
    EXPECT_TRUE(Screens().TryGet(ScreenID::UpgradeScreen, screen));
}

TEST_F(LevelTest, InTheReviewPhaseTheStoreButtonIsShrunkAway) {
    EXPECT_EQ(Screen()->storeButton->transform()->localScale(), engine::Vector3::one());
    // Set before the reopen, because the screen applies the flag when it opens. The button is
    // hidden by a scale of zero, so the scale is what gets checked.
    StaticData().MainGameConfig().isReviewPhase = true;
    ReopenScreen();
    EXPECT_EQ(Screen()->storeButton->transform()->localScale(), engine::Vector3::zero());
}

TEST_F(LevelTest, SavedBoostersGiveOneBarButtonPerType) {
    // Two saved boosters of one type share a single button.
    Data().savedBoosters = {BoosterType::DoubleHand, BoosterType::DoubleHand};
    ReopenScreen();
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(Screen()->BoosterItems().size(), 1u);
    // Spawning a type that already has its button must not add another.
    Screen()->SpawnBoosters({BoosterType::DoubleHand});
    EXPECT_EQ(Screen()->BoosterItems().size(), 1u);
    Screen()->RemoveBooster(BoosterType::DoubleHand);
    EXPECT_TRUE(Screen()->BoosterItems().empty());
    // Removing takes the button away but uses up just one of the two saved entries.
    EXPECT_EQ(Data().savedBoosters, std::vector<BoosterType>{BoosterType::DoubleHand});
    // A type with no button and no saved entry must be accepted quietly; the test passes if the
    // call returns.
    Screen()->RemoveBooster(BoosterType::AutoClick);
}

// Watches the labels during twelve lifts and once more at the end. The limit on each axis is half
// the size of the bounds plus a fixed margin: with a width of 200, x may run from -121 to 121.
TEST_F(LevelTest, MassLabelsStayInsideHalfTheirBounds) {
    auto* bounds = Screen()->massIncomeItemsBounds.get();
    Currency().AddCurrency(CurrencyID::Mass, 0);
    const engine::Vector2 size = bounds->rect().size();
    int shown = 0;
    for (int i = 0; i < 12; ++i) {
        Level()->LocalPlayer()->Lift(false);
        // Labels are shown again from a pool: look at every one while it is up.
        for (int frame = 0; frame < 36; ++frame) {
            game.host().Step();
            for (int c = 0; c < bounds->childCount(); ++c) {
                auto* rect = dynamic_cast<engine::RectTransform*>(bounds->GetChild(c));
                if (!rect || !rect->gameObject()->activeSelf())
                    continue;
                // Counted so that the test cannot pass without having seen a visible label.
                ++shown;
                ASSERT_LE(std::abs(rect->anchoredPosition().x), size.x * 0.5f + 21) << "lift " << i;
                ASSERT_LE(std::abs(rect->anchoredPosition().y), size.y * 0.5f + 41) << "lift " << i;
            }
        }
    }
    EXPECT_GT(shown, 0);
    int labels = 0;
    // This last sweep takes in hidden labels as well, since they keep the position of their last
    // showing.
    for (int i = 0; i < bounds->childCount(); ++i) {
        auto* rect = dynamic_cast<engine::RectTransform*>(bounds->GetChild(i));
        ASSERT_NE(rect, nullptr);
        EXPECT_LE(std::abs(rect->anchoredPosition().x), size.x * 0.5f + 21);
        EXPECT_LE(std::abs(rect->anchoredPosition().y), size.y * 0.5f + 41);
        ++labels;
    }
    EXPECT_GT(labels, 0);
}

TEST_F(LevelTest, AFloatingMassLabelShowsWhatTheLiftPaysWithTheMassPlankInUse) {
    // The plank's button depends on the toolkit being ready, so the press waits for it.
    ASSERT_TRUE(game.host().StepUntil([] { return Ostrel::OstrelToolKit::Instance().wasInitialized(); }, 30));
    PlayerController* local = Level()->LocalPlayer();
    auto* planks = local->Modules().Single<PlayerBoosterPlanks>();
    planks->ShowBooster(BoosterPlankType::MassEarn);
    local->PlayerReferences()->playerCanvas->boosterPlank->boosterButton->Press();
    ASSERT_TRUE(planks->IsUsingBooster());
    // Labels of the lifts before the plank have faded by now.
    game.host().AdvanceSeconds(2);

    // Taken after the wait above, so income from earlier lifts is not counted as pay of this one.
    const float before = Currency().GetCurrencyAmount(CurrencyID::Mass);
    local->Lift(false);
    ASSERT_TRUE(
        game.host().StepUntil([&] { return Currency().GetCurrencyAmount(CurrencyID::Mass) != before; }, 5));
    const float paid = Currency().GetCurrencyAmount(CurrencyID::Mass) - before;
    ASSERT_GT(paid, 0);
    int labels = 0;
    for (auto* label : engine::FindObjectsOfType<MassIncomeItem>()) {
        if (!label->gameObject()->activeSelf())
            continue;
        ++labels;
        // The text is compared with the change in the balance, not with a configured figure. A
        // label that left out the plank's bonus would differ from it.
        EXPECT_EQ(label->massAmountText->text(), ToUiFormat(paid));
    }
    EXPECT_GT(labels, 0);
}

TEST_F(LevelTest, AFloatingMassLabelStaysASecondThenFadesAway) {
    Level()->LocalPlayer()->Lift(false);
    MassIncomeItem* label = nullptr;
    // The condition also does the finding: it stores an active label and ends the wait in the
    // frame in which one appears, so the timings below start there.
    ASSERT_TRUE(game.host().StepUntil(
        [&] {
            for (auto* item : engine::FindObjectsOfType<MassIncomeItem>())
                if (item->gameObject()->activeSelf())
                    label = item;
            return label != nullptr;
        },
        5));
    // Just short of a second the label must still be fully opaque. At 0.95 + 0.35 = 1.3 seconds it
    // must have faded and been switched off.
    game.host().AdvanceSeconds(0.95);
    EXPECT_TRUE(label->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(label->GetComponent<engine::CanvasGroup>()->alpha(), 1);
    game.host().AdvanceSeconds(0.35);
    EXPECT_FALSE(label->gameObject()->activeSelf());
}

// Adds nothing to LevelTest; it gives the rewarded sale tests a suite name of their own.
class RewardedSaleTest : public LevelTest {};

TEST_F(RewardedSaleTest, HiddenBelowTheMinimumLevelThenShownTenSecondsAfterAPlainSale) {
    RewardedResetHeight* rewarded = Screen()->resetHeightRwButton.get();
    ASSERT_NE(rewarded, nullptr);
    EXPECT_FALSE(rewarded->isShowing);
    // Reaching the minimum level is not enough to show the button, as the 40 seconds that follow
    // prove.
    Data().playerSportObjectsData.currObjectIndex =
        StaticData().MainGameConfig().rewardedButtonConfig.MinLevelToShow();
    game.host().AdvanceSeconds(40);
    EXPECT_FALSE(rewarded->isShowing);    // never shown: no wait runs by itself
    Screen()->resetHeightButton->Press(); // nothing to sell, still arms the wait
    // 9.5 seconds and then one more put the two checks on either side of the ten-second wait.
    game.host().AdvanceSeconds(9.5);
    EXPECT_FALSE(rewarded->isShowing);
    game.host().AdvanceSeconds(1);
    EXPECT_TRUE(rewarded->isShowing);
    EXPECT_TRUE(rewarded->Button()->gameObject()->activeInHierarchy());
}

namespace {
// How many of the graphics the interface draws are `root` or under it.
int DrawnUnder(const engine::Transform* root) {
    // Walks what is really drawn, not the object tree, so a graphic that is switched off or hidden
    // is not counted.
    int drawn = 0;
    for (engine::Graphic* g : engine::UIRaycast::GraphicsInDrawOrder())
        drawn += g->transform()->IsChildOf(root) ? 1 : 0;
    return drawn;
}
// Wants a drawn label whose whole text matches; a label that merely contains the text does not
// count.
bool DrawsText(const engine::Transform* root, const std::string& text) {
    for (engine::Graphic* g : engine::UIRaycast::GraphicsInDrawOrder())
        if (auto* label = dynamic_cast<engine::Text*>(g); label && g->transform()->IsChildOf(root))
            if (label->text() == text)
                return true;
    return false;
}
// What a press at the point lands on.
engine::GameObject* CaughtAt(engine::Vector2 point) {
    return engine::UIRaycast::RaycastTop(point);
}
} // namespace

// Online and offline alike: a fresh game starts below the minimum level, with the rewarded sale
// hidden; then it shows 10 s after a plain sale.
TEST(RewardedSaleButtonTest, HiddenItDrawsAndCatchesNothingShownAgainItIsWhole) {
    for (const bool online : {true, false}) {
        SCOPED_TRACE(online ? "online" : "offline");
        // Not a LevelTest fixture, because each pass needs a game of its own, started online or
        // offline.
        e2e::GameHost game(online);
        ASSERT_TRUE(game.StepUntilState<LevelState>(30));
        // Gives null until the screen is open, which is what the wait below polls for.
        auto screen = [] {
            InGameScreen* s = nullptr;
            AllServices::Container().Single<ScreensService>()->TryGet(ScreenID::InGameScreen, s);
            return s;
        };
        ASSERT_TRUE(game.host().StepUntil([&] { return screen() != nullptr; }, 5));
        RewardedResetHeight* rewarded = screen()->resetHeightRwButton.get();
        engine::Button* button = rewarded->Button();
        const engine::Transform* whole = button->transform();
        ASSERT_FALSE(rewarded->isShowing);
        EXPECT_EQ(DrawnUnder(whole), 0); // from the screen's first frame

        // Past the curtain and the first reachability poll.
        game.host().AdvanceSeconds(1.5);
        EXPECT_EQ(DrawnUnder(whole), 0);
        const engine::Vector2 spot =
            dynamic_cast<engine::RectTransform*>(rewarded->transform())->GetScreenRect().center();
        engine::GameObject* caught = CaughtAt(spot);
        // Something else may lie at the spot; what matters is that it is no part of the hidden
        // button.
        EXPECT_TRUE(caught == nullptr || !caught->transform()->IsChildOf(whole));
        engine::TestPointer finger(game.host());
        finger.Tap(spot);
        EXPECT_EQ(LocalHeight(screen()->LevelManager())->ManualLiftsLeft(), 1); // the play area lifts
        // Lets that lift end, so there is mass to sell and the later check for no lifts starts
        // from zero.
        game.host().AdvanceSeconds(3);

        auto& services = AllServices::Container();
        auto& config = services.Single<StaticDataService>()->MainGameConfig().rewardedButtonConfig;
        // One past the minimum: the minimum's own booster offer would open over the screen.
        services.Single<StaticDataService>()->DataHolder().playerSportObjectsData.currObjectIndex =
            config.MinLevelToShow() + 1;
        finger.Tap(dynamic_cast<engine::RectTransform*>(screen()->resetHeightButton->transform())
                       ->GetScreenRect()
                       .center());
        // Half a second beyond the ten-second wait that the plain sale has just started.
        game.host().AdvanceSeconds(10.5);
        ASSERT_TRUE(rewarded->isShowing);
        EXPECT_TRUE(button->image()->isActiveAndEnabled());
        EXPECT_TRUE(DrawsText(whole, "<sprite=1> SELL"));
        engine::Transform* cover = button->transform()->Find("NoInternetLocker");
        ASSERT_NE(cover, nullptr);
        // The cover exists in both passes, but its text is drawn only while there is no
        // connection.
        EXPECT_EQ(DrawsText(whole, "No internet"), !online);
        caught = CaughtAt(spot);
        ASSERT_NE(caught, nullptr);
        // Online the press lands on the button itself; offline the cover lies over it and takes
        // the press.
        EXPECT_EQ(caught->transform(), online ? button->transform() : cover);

        // A tap on it lifts nothing; online it takes the rewarded sale, offline the cover keeps it.
        config.SetRewardedLevelIndex(1);
        finger.Tap(spot);
        EXPECT_EQ(LocalHeight(screen()->LevelManager())->ManualLiftsLeft(), 0);
        EXPECT_EQ(rewarded->isShowing, !online);
        EXPECT_EQ(config.RewardedLevelIndex(), online ? 0 : 1);
    }
}

TEST_F(RewardedSaleTest, ExpiryMovesAlongTheLadderUpToItsLastRow) {
    auto& config = StaticData().MainGameConfig().rewardedButtonConfig;
    // Index 2 is the last row, so an expiry must stay on it and neither run past the end nor wrap
    // to 0.
    config.SetRewardedLevelIndex(2);
    Data().playerSportObjectsData.currObjectIndex = config.MinLevelToShow();
    ReopenScreen();
    RewardedResetHeight* rewarded = Screen()->resetHeightRwButton.get();
    ASSERT_TRUE(rewarded->isShowing);
    // lifeTime is read from the button that is showing, so the wait fits whatever length this
    // showing was given.
    game.host().AdvanceSeconds(rewarded->lifeTime + 1);
    EXPECT_FALSE(rewarded->isShowing);
    EXPECT_EQ(config.RewardedLevelIndex(), 2);
}

TEST_F(RewardedSaleTest, TheFirstShowingOnAScreenLastsThirtySecondsLonger) {
    auto& config = StaticData().MainGameConfig().rewardedButtonConfig;
    // The settings are changed through a JSON round trip, and equal minimum and maximum values pin
    // the life to 40 seconds.
    engine::Json authored = config;
    authored["minRewardedButtonLifeTime"] = 40;
    authored["maxRewardedButtonLifeTime"] = 40;
    config = authored.get<RewardedButtonConfig>();
    Data().playerSportObjectsData.currObjectIndex = config.MinLevelToShow();
    ReopenScreen();
    RewardedResetHeight* rewarded = Screen()->resetHeightRwButton.get();
    ASSERT_TRUE(rewarded->isShowing);
    // The first showing lasts 40 + 30 = 70 seconds: still there at 69, gone at 71.
    game.host().AdvanceSeconds(69);
    EXPECT_TRUE(rewarded->Button()->gameObject()->activeInHierarchy());
    game.host().AdvanceSeconds(2);
    EXPECT_FALSE(rewarded->Button()->gameObject()->activeInHierarchy());
    // Back after its 30 s pause, now for its plain life.
    game.host().AdvanceSeconds(30);
    ASSERT_TRUE(rewarded->Button()->gameObject()->activeInHierarchy());
    // From the check above, the button must last 39 more seconds and be gone after 41. With the
    // extra 30 seconds of a first showing it would still be up.
    game.host().AdvanceSeconds(39);
    EXPECT_TRUE(rewarded->Button()->gameObject()->activeInHierarchy());
    game.host().AdvanceSeconds(2);
    EXPECT_FALSE(rewarded->Button()->gameObject()->activeInHierarchy());
}

TEST_F(RewardedSaleTest, NoOffersMeansNoButtonAndAPlainMultiplier) {
    auto& config = StaticData().MainGameConfig().rewardedButtonConfig;
    // Replaces the live configuration with one that has no rows. A minimum level of 0 ensures that
    // the missing offers, not the level, keep the button away.
    config = engine::Json::parse(R"({"buttonsData": [], "minLevelToShow": 0})").get<RewardedButtonConfig>();
    engine::LogCapture log;
    ReopenScreen();
    // Opened a second time on purpose: the warning count at the end must be 1 for both openings
    // together.
    ReopenScreen();
    RewardedResetHeight* rewarded = Screen()->resetHeightRwButton.get();
    EXPECT_FALSE(rewarded->isShowing);
    // A plain sale would normally start the wait for the rewarded button; without offers, nothing
    // may appear even after 40 seconds.
    Screen()->resetHeightButton->Press();
    game.host().AdvanceSeconds(40);
    EXPECT_FALSE(rewarded->isShowing);
    EXPECT_FALSE(rewarded->Button()->IsInteractable());
    // With no row to read, the multiplier falls back to 1, which leaves a sale unchanged.
    EXPECT_EQ(config.GetButtonData().value, 1);
    int warnings = 0;
    for (const auto& line : log.Lines())
        warnings += line.text.find("rewarded sale has no offers") != std::string::npos ? 1 : 0;
    EXPECT_EQ(warnings, 1);
}

TEST_F(RewardedSaleTest, AnExpiryAndAQuitEachMoveTheOfferOneRowOn) {
    auto& config = StaticData().MainGameConfig().rewardedButtonConfig;
    // The index goes from 0 to 1 to 2. With fewer rows, the stop at the last row would hide a
    // missing step.
    ASSERT_GE(config.ButtonsData().size(), 3u);
    config.SetRewardedLevelIndex(0);
    Data().playerSportObjectsData.currObjectIndex = config.MinLevelToShow();
    ReopenScreen();
    RewardedResetHeight* rewarded = Screen()->resetHeightRwButton.get();
    ASSERT_TRUE(rewarded->isShowing);
    EXPECT_EQ(rewarded->Button()->image()->sprite(), config.ButtonsData()[0].sprite);
    // The first step: the offer runs out untaken and the index becomes 1.
    game.host().AdvanceSeconds(rewarded->lifeTime + 1);
    EXPECT_FALSE(rewarded->isShowing);
    EXPECT_EQ(config.RewardedLevelIndex(), 1);
    // Back after its 30 s wait, with the next row's picture.
    game.host().AdvanceSeconds(30);
    ASSERT_TRUE(rewarded->isShowing);
    EXPECT_EQ(rewarded->Button()->image()->sprite(), config.ButtonsData()[1].sprite);

    // The second step: the game quits while row 1 is showing, and that counts like an expiry.
    game.host().engine().SendQuit();
    game.Restart();
    ASSERT_TRUE(game.StepUntilState<LevelState>(30));
    // Read through StaticData() again, because the restart built new services and the earlier
    // reference belongs to the old ones. The 2 also shows that the index was saved.
    EXPECT_EQ(StaticData().MainGameConfig().rewardedButtonConfig.RewardedLevelIndex(), 2);
}

// The rewarded sale through its button, on a network that completes only when told to.
class RewardedSalePressTest : public LevelTest {
protected:
    // The base class must bring the game up first, since the scripted network is put into the
    // running game.
    void SetUp() override {
        LevelTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(boosters_test::UseRewardedNetwork(rewarded));
    }
    // Made together with the fixture, so it exists before SetUp() hands it over. The test keeps
    // its own share to steer the outcome and count requests.
    std::shared_ptr<boosters_test::ScriptedRewarded> rewarded =
        std::make_shared<boosters_test::ScriptedRewarded>();
};

TEST_F(RewardedSalePressTest, ACompletedAdvertSellsTimesTheOfferAndStartsTheLadderAgain) {
    auto& config = StaticData().MainGameConfig().rewardedButtonConfig;
    // Starts above row 0, so that the return to the first row can be seen.
    config.SetRewardedLevelIndex(1);
    // Copied before the sale: afterwards the index is 0, and GetButtonData() would give another
    // row's value.
    const float multiplier = config.GetButtonData().value;
    ASSERT_GT(multiplier, 1);
    Data().playerSportObjectsData.currObjectIndex = config.MinLevelToShow();
    ReopenScreen();
    RewardedResetHeight* button = Screen()->resetHeightRwButton.get();
    ASSERT_TRUE(button->isShowing);
    Currency().AddCurrency(CurrencyID::Mass, 100);

    // An advert that is not completed is still requested, but it sells nothing and leaves the
    // offer up for another try.
    rewarded->completes = false;
    button->Button()->Press();
    EXPECT_EQ(rewarded->CountMentioning("multiply_mass_sale"), 1);
    EXPECT_FLOAT_EQ(Currency().GetCurrencyAmount(CurrencyID::Mass), 100);
    EXPECT_TRUE(button->isShowing);

    rewarded->completes = true;
    button->Button()->Press();
    EXPECT_EQ(rewarded->CountMentioning("multiply_mass_sale"), 2);
    EXPECT_FLOAT_EQ(Currency().GetCurrencyAmount(CurrencyID::Mass), 0);
    EXPECT_FALSE(button->isShowing);
    EXPECT_EQ(config.RewardedLevelIndex(), 0);
    game.host().AdvanceSeconds(3);
    // The mass sells one for one before the multiplier: 100 mass at a multiplier of 2 would give
    // 200 money. The wait before this check gives the payment time to arrive.
    EXPECT_FLOAT_EQ(Currency().GetCurrencyAmount(CurrencyID::Money), 100 * multiplier);
}

// A tap circle shows for one second and a mass label until it has faded; then each
// waits hidden to be shown again, so steady play makes no new ones.
TEST_F(LevelTest, TapCirclesAndMassLabelsAreShownAgainRatherThanMadeAnew) {
    engine::TestPointer finger(game.host());
    auto* bounds = Screen()->massIncomeItemsBounds.get();
    // Children from this index on were added by tapping, which is how the circle is found and
    // counted below.
    const int screenChildren = Screen()->transform()->childCount();
    // Counts the active children from the given index on; hidden ones waiting for reuse are left
    // out.
    auto shown = [](engine::Transform* parent, int from) {
        int count = 0;
        for (int i = from; i < parent->childCount(); ++i)
            count += parent->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
        return count;
    };
    finger.Tap(FreeSpot());
    ASSERT_EQ(Screen()->transform()->childCount(), screenChildren + 1);
    engine::Transform* circle = Screen()->transform()->GetChild(screenChildren);
    EXPECT_TRUE(circle->gameObject()->activeSelf());
    // 0.9 and then 0.2 seconds more put the checks on either side of the one-second life.
    game.host().AdvanceSeconds(0.9);
    EXPECT_TRUE(circle->gameObject()->activeSelf());
    game.host().AdvanceSeconds(0.2);
    EXPECT_FALSE(circle->gameObject()->activeSelf()); // gone after its second

    for (int i = 0; i < 8; ++i) {
        finger.Tap(FreeSpot());
        // Three seconds outlast both the circle and the labels, so the next tap finds them free.
        // Faster taps could rightly need more objects at once.
        game.host().AdvanceSeconds(3);
    }
    EXPECT_EQ(Screen()->transform()->childCount(), screenChildren + 1); // the same circle each time
    EXPECT_EQ(shown(Screen()->transform(), screenChildren), 0);
    EXPECT_LE(bounds->childCount(), 3); // nine lifts and more, a few labels
    // A label shown again is the last child, with its text and full alpha, as a new one would be.
    Level()->LocalPlayer()->Lift(false);
    game.host().Step(3);
    // A label taken from the pool must be moved to the end of its siblings, or this would pick a
    // hidden one.
    engine::Transform* label = bounds->GetChild(bounds->childCount() - 1);
    EXPECT_TRUE(label->gameObject()->activeSelf());
    auto* item = label->GetComponent<MassIncomeItem>();
    ASSERT_NE(item, nullptr);
    // The label had faded out before, so its alpha has to be set back when it is shown again.
    EXPECT_FLOAT_EQ(item->canvasGroup->alpha(), 1.0f);
    EXPECT_FALSE(item->massAmountText->text().empty());
}
