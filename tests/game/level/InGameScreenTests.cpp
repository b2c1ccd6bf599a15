#include <gtest/gtest.h>

#include "Scripts/Configs/MainGameConfig.h"
#include "Scripts/Helpers/ConvertHelper.h"
#include "Scripts/Player/Modules/AbstractPlayerHeight.h"
#include "Scripts/Player/Modules/PlayerHeight.h"
#include "Scripts/Player/PlayerController.h"
#include "Scripts/UI/Screens/InGameScreen/MassIncomeItem.h"
#include "Scripts/UI/Screens/InGameScreen/RewardedResetHeight.h"
#include "engine/Input/TestPointer.h"
#include "engine/Json.h"
#include "engine/Rendering/Screen.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "game/level/LevelTestSupport.h"

namespace {
PlayerHeight* LocalHeight(LevelManager* level) {
    return level->LocalPlayer()->Modules().Single<PlayerHeight>();
}
engine::Vector2 FreeSpot() {
    return {engine::Screen::width() * 0.5f, engine::Screen::height() * 0.55f};
}
} // namespace

TEST_F(LevelTest, ATapOnTheFreeAreaLiftsOnceAndATapOnAControlDoesNot) {
    engine::TestPointer finger(game.host());
    // Held down for several frames: one lift.
    finger.Press(FreeSpot());
    game.host().Step(5);
    EXPECT_EQ(LocalHeight(Level())->ManualLiftsLeft(), 1);
    finger.Release();
    game.host().AdvanceSeconds(3);
    ASSERT_EQ(LocalHeight(Level())->ManualLiftsLeft(), 0);
    const float mass = Currency().GetCurrencyAmount(CurrencyID::Mass);
    EXPECT_GT(mass, 0);

    // A tap on the sell button sells and lifts nothing.
    auto* sell = dynamic_cast<engine::RectTransform*>(Screen()->resetHeightButton->transform());
    ASSERT_NE(sell, nullptr);
    finger.Tap(sell->GetScreenRect().center());
    EXPECT_EQ(LocalHeight(Level())->ManualLiftsLeft(), 0);
    EXPECT_EQ(Currency().GetCurrencyAmount(CurrencyID::Mass), 0);
}

TEST_F(LevelTest, TheMassLabelShowsEveryLiftsMassAsSoonAsItIsPaid) {
    engine::TestPointer finger(game.host());
    for (int lift = 0; lift < 3; ++lift) {
        const float before = Currency().GetCurrencyAmount(CurrencyID::Mass);
        finger.Tap(FreeSpot());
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
    Currency().ResetCurrencyAmount(CurrencyID::Mass);
    // The price is exactly what the next lift pays.
    StaticData().MainGameConfig().playersConfig.playerItemConfigs[1].price =
        ConvertHelper::HeightToMass(player->GetHeightIncreaseAmount(), player);
    engine::TestPointer finger(game.host());
    finger.Tap(FreeSpot());
    ASSERT_TRUE(game.host().StepUntil([&] { return Currency().GetCurrencyAmount(CurrencyID::Mass) > 0; }, 5));
    EXPECT_FLOAT_EQ(Currency().GetCurrencyAmount(CurrencyID::Mass),
                    StaticData().MainGameConfig().playersConfig.playerItemConfigs[1].price);
    EXPECT_TRUE(Tutorials().IsStepAndType(TutorialType::Introduce, 1));
}

TEST_F(LevelTest, ClosingAllScreensEndsEveryBindingOfTheScreen) {
    const int boundBefore = Currency().BoundTextsCount(CurrencyID::Money);
    ASSERT_GE(boundBefore, 1);
    const std::size_t listeners = Currency().CurrencyAdded().Count();
    const std::size_t purchaseListeners = SportObjects().sportObjectChanged.Count();
    Screens().CloseAll();
    game.host().Step();
    EXPECT_EQ(Currency().BoundTextsCount(CurrencyID::Money), boundBefore - 1);
    EXPECT_LT(Currency().CurrencyAdded().Count(), listeners);
    // The characters still follow purchases; the screen does not.
    EXPECT_EQ(SportObjects().sportObjectChanged.Count(), purchaseListeners - 1);
    // Events after the screen is gone reach nothing of it.
    Currency().AddCurrency(CurrencyID::Money, 100);
    Currency().AddCurrency(CurrencyID::Mass, 5);
    SportObjects().sportObjectChanged.Raise();
    game.host().Step();
}

TEST_F(LevelTest, BattleButtonShowsFromTheThirdObjectUntilEveryRivalIsBeaten) {
    EXPECT_FALSE(Screen()->battleButton->gameObject()->activeSelf());
    Data().playerSportObjectsData.currObjectIndex = 2;
    Screen()->UpdateBattleButton();
    EXPECT_TRUE(Screen()->battleButton->gameObject()->activeSelf());
    EXPECT_EQ(Tutorials().CurrentTutorialType(), TutorialType::Battle);
    Data().currentBattleBotIndex =
        static_cast<int>(StaticData().MainGameConfig().battleConfig.battleEnemies().size());
    Screen()->UpdateBattleButton();
    EXPECT_FALSE(Screen()->battleButton->gameObject()->activeSelf());
}

TEST_F(LevelTest, UpgradesBadgeCountsAffordableUpgrades) {
    EXPECT_FALSE(Screen()->upgradesNotif->activeSelf());
    Currency().AddCurrency(CurrencyID::Money, 1e6f);
    EXPECT_TRUE(Screen()->upgradesNotif->activeSelf());
    EXPECT_NE(Screen()->upgradesNotifAmountText->text(), "0");
}

TEST_F(LevelTest, SavedBoostersGiveOneBarButtonPerType) {
    Data().savedBoosters = {BoosterType::DoubleHand, BoosterType::DoubleHand};
    ReopenScreen();
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(Screen()->BoosterItems().size(), 1u);
    Screen()->SpawnBoosters({BoosterType::DoubleHand});
    EXPECT_EQ(Screen()->BoosterItems().size(), 1u);
    Screen()->RemoveBooster(BoosterType::DoubleHand);
    EXPECT_TRUE(Screen()->BoosterItems().empty());
    EXPECT_EQ(Data().savedBoosters, std::vector<BoosterType>{BoosterType::DoubleHand});
    Screen()->RemoveBooster(BoosterType::AutoClick);
}

TEST_F(LevelTest, MassLabelsStayInsideHalfTheirBounds) {
    auto* bounds = Screen()->massIncomeItemsBounds.get();
    Currency().AddCurrency(CurrencyID::Mass, 0);
    for (int i = 0; i < 12; ++i) {
        Level()->LocalPlayer()->Lift(false);
        game.host().AdvanceSeconds(0.6);
    }
    const engine::Vector2 size = bounds->rect().size();
    int labels = 0;
    for (int i = 0; i < bounds->childCount(); ++i) {
        auto* rect = dynamic_cast<engine::RectTransform*>(bounds->GetChild(i));
        ASSERT_NE(rect, nullptr);
        EXPECT_LE(std::abs(rect->anchoredPosition().x), size.x * 0.5f + 21);
        EXPECT_LE(std::abs(rect->anchoredPosition().y), size.y * 0.5f + 41);
        ++labels;
    }
    EXPECT_GT(labels, 0);
}

class RewardedSaleTest : public LevelTest {};

TEST_F(RewardedSaleTest, HiddenBelowTheMinimumLevelThenShownTenSecondsAfterAPlainSale) {
    RewardedResetHeight* rewarded = Screen()->resetHeightRwButton.get();
    ASSERT_NE(rewarded, nullptr);
    EXPECT_FALSE(rewarded->isShowing);
    Data().playerSportObjectsData.currObjectIndex =
        StaticData().MainGameConfig().rewardedButtonConfig.MinLevelToShow();
    game.host().AdvanceSeconds(40);
    EXPECT_FALSE(rewarded->isShowing);    // never shown: no wait runs by itself
    Screen()->resetHeightButton->Press(); // nothing to sell, still arms the wait
    game.host().AdvanceSeconds(9.5);
    EXPECT_FALSE(rewarded->isShowing);
    game.host().AdvanceSeconds(1);
    EXPECT_TRUE(rewarded->isShowing);
    EXPECT_TRUE(rewarded->Button()->image()->enabled());
}

TEST_F(RewardedSaleTest, ExpiryMovesAlongTheLadderUpToItsLastRow) {
    auto& config = StaticData().MainGameConfig().rewardedButtonConfig;
    config.SetRewardedLevelIndex(2);
    Data().playerSportObjectsData.currObjectIndex = config.MinLevelToShow();
    ReopenScreen();
    RewardedResetHeight* rewarded = Screen()->resetHeightRwButton.get();
    ASSERT_TRUE(rewarded->isShowing);
    game.host().AdvanceSeconds(rewarded->lifeTime + 1);
    EXPECT_FALSE(rewarded->isShowing);
    EXPECT_EQ(config.RewardedLevelIndex(), 2);
}

TEST_F(RewardedSaleTest, TheFirstShowingOnAScreenLastsThirtySecondsLonger) {
    auto& config = StaticData().MainGameConfig().rewardedButtonConfig;
    engine::Json authored = config;
    authored["minRewardedButtonLifeTime"] = 40;
    authored["maxRewardedButtonLifeTime"] = 40;
    config = authored.get<RewardedButtonConfig>();
    Data().playerSportObjectsData.currObjectIndex = config.MinLevelToShow();
    ReopenScreen();
    RewardedResetHeight* rewarded = Screen()->resetHeightRwButton.get();
    ASSERT_TRUE(rewarded->isShowing);
    game.host().AdvanceSeconds(69);
    EXPECT_TRUE(rewarded->Button()->image()->enabled());
    game.host().AdvanceSeconds(2);
    EXPECT_FALSE(rewarded->Button()->image()->enabled());
    // Back after its 30 s pause, now for its plain life.
    game.host().AdvanceSeconds(30);
    ASSERT_TRUE(rewarded->Button()->image()->enabled());
    game.host().AdvanceSeconds(39);
    EXPECT_TRUE(rewarded->Button()->image()->enabled());
    game.host().AdvanceSeconds(2);
    EXPECT_FALSE(rewarded->Button()->image()->enabled());
}

TEST_F(RewardedSaleTest, NoOffersMeansNoButtonAndAPlainMultiplier) {
    auto& config = StaticData().MainGameConfig().rewardedButtonConfig;
    config = engine::Json::parse(R"({"buttonsData": [], "minLevelToShow": 0})").get<RewardedButtonConfig>();
    engine::LogCapture log;
    ReopenScreen();
    ReopenScreen();
    RewardedResetHeight* rewarded = Screen()->resetHeightRwButton.get();
    EXPECT_FALSE(rewarded->isShowing);
    Screen()->resetHeightButton->Press();
    game.host().AdvanceSeconds(40);
    EXPECT_FALSE(rewarded->isShowing);
    EXPECT_FALSE(rewarded->Button()->IsInteractable());
    EXPECT_EQ(config.GetButtonData().value, 1);
    int warnings = 0;
    for (const auto& line : log.Lines())
        warnings += line.text.find("rewarded sale has no offers") != std::string::npos ? 1 : 0;
    EXPECT_EQ(warnings, 1);
}

// A tap circle shows for one second and a mass label until it has faded; then each
// waits hidden to be shown again, so steady play makes no new ones.
TEST_F(LevelTest, TapCirclesAndMassLabelsAreShownAgainRatherThanMadeAnew) {
    engine::TestPointer finger(game.host());
    auto* bounds = Screen()->massIncomeItemsBounds.get();
    const int screenChildren = Screen()->transform()->childCount();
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
    game.host().AdvanceSeconds(0.9);
    EXPECT_TRUE(circle->gameObject()->activeSelf());
    game.host().AdvanceSeconds(0.2);
    EXPECT_FALSE(circle->gameObject()->activeSelf()); // gone after its second

    for (int i = 0; i < 8; ++i) {
        finger.Tap(FreeSpot());
        game.host().AdvanceSeconds(3);
    }
    EXPECT_EQ(Screen()->transform()->childCount(), screenChildren + 1); // the same circle each time
    EXPECT_EQ(shown(Screen()->transform(), screenChildren), 0);
    EXPECT_LE(bounds->childCount(), 3); // nine lifts and more, a few labels
    // A label shown again is the last child, with its text and full alpha, as a new one would be.
    Level()->LocalPlayer()->Lift(false);
    game.host().Step(3);
    engine::Transform* label = bounds->GetChild(bounds->childCount() - 1);
    EXPECT_TRUE(label->gameObject()->activeSelf());
    auto* item = label->GetComponent<MassIncomeItem>();
    ASSERT_NE(item, nullptr);
    EXPECT_FLOAT_EQ(item->canvasGroup->alpha(), 1.0f);
    EXPECT_FALSE(item->massAmountText->text().empty());
}
