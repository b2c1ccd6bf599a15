/*
 * Plays the real game up to the level and works the upgrades screen as a player does: the services
 * set the money and the tutorial step, buttons are pressed, and the labels, levels and balance are
 * read back. Expected prices and values are asked of UpgradesService, so most checks hold when the
 * balancing data changes. The fixture keeps bare service pointers fetched by SetUp(), so a test
 * that restarts the game must run SetUp() again before using them. Rows are reached by upgrade
 * type through Row(), and a level of 1 means nothing has been bought yet.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Modules/Utils/FloatToUiExtension.h"
#include "OstrelToolKit/Runtime/Core/Infastructure/OstrelToolKit.h"
#include "Scripts/Global/GlobalVariables.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/Infrastructure/States/LevelState.h"
#include "Scripts/MyServices/Currency/CurrencyService.h"
#include "Scripts/MyServices/Screens/ScreensService.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "Scripts/MyServices/Tutorials/TutorialsService.h"
#include "Scripts/MyServices/Upgrade/UpgradesService.h"
#include "Scripts/UI/Screens/InGameScreen/InGameScreen.h"
#include "Scripts/UI/Screens/UpgradesScreen/UpgradeItem.h"
#include "Scripts/UI/Screens/UpgradesScreen/UpgradesScreen.h"
#include "e2e/GameHost.h"
#include "engine/GameObject.h"
#include "engine/NumberFormat.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "game/boosters/BoostersTestSupport.h"

namespace {
// The real game in the level, with the upgrades screen opened from its template.
class UpgradesScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Nothing may be looked up before the level state is reached. A failed ASSERT here leaves
        // SetUp() at once, and gtest then skips the test body.
        ASSERT_TRUE(game.StepUntilState<LevelState>(30));
        auto& services = AllServices::Container();
        screens = services.Single<ScreensService>();
        currency = services.Single<CurrencyService>();
        upgrades = services.Single<UpgradesService>();
        ASSERT_NE(screens, nullptr);
        ASSERT_NE(currency, nullptr);
        ASSERT_NE(upgrades, nullptr);
    }

    // Gives null when the opened screen is not an UpgradesScreen.
    UpgradesScreen* OpenScreen() {
        return dynamic_cast<UpgradesScreen*>(screens->Open(ScreenID::UpgradeScreen));
    }
    // Sets the balance rather than adding to it: after SetMoney(10), SetMoney(3) leaves 3, not 13.
    // The amount still goes in through AddCurrency, so an open screen hears of it as of money
    // earned in play.
    void SetMoney(float amount) {
        currency->ResetCurrencyAmount(CurrencyID::Money);
        currency->AddCurrency(CurrencyID::Money, amount, nullptr, true);
    }
    // Searches by type, so the tests do not depend on the order of the rows. Empty entries are
    // skipped, and null means that no row has this type.
    static UpgradeItem* Row(UpgradesScreen* screen, UpgradeType type) {
        for (auto& item : screen->UpgradeItems())
            if (item && item->Type() == type)
                return item.get();
        return nullptr;
    }

    e2e::GameHost game;
    ScreensService* screens = nullptr;
    CurrencyService* currency = nullptr;
    UpgradesService* upgrades = nullptr;
};
} // namespace

TEST_F(UpgradesScreenTest, RowsShowValuesAndPricesAndFollowTheMoney) {
    // The balance is emptied before the screen opens, so the row's first state must already be the
    // one that cannot be paid for.
    SetMoney(0);
    UpgradesScreen* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    auto& configs = AllServices::Container().Single<StaticDataService>()->MainGameConfig().upgradeConfigs;
    ASSERT_EQ(screen->UpgradeItems().size(), configs.size());
    UpgradeItem* lift = Row(screen, UpgradeType::LiftSpeed);
    ASSERT_NE(lift, nullptr);

    // Read before the purchase, because the same call gives the next level's price afterwards.
    float cost = upgrades->GetValue(UpgradeType::LiftSpeed, UpgradeValueType::Cost, 0);
    EXPECT_EQ(lift->priceText->text(), "<sprite=0>" + ToUiFormat(cost));
    EXPECT_FALSE(lift->MoneyUpgradeButton()->interactable());
    EXPECT_EQ(lift->MoneyUpgradeButton()->image()->sprite(), lift->inactiveMoneyButtonBg);
    EXPECT_TRUE(lift->ADUpgradeButton()->gameObject()->activeSelf());
    EXPECT_FALSE(lift->maxLevel->activeSelf());

    // Money arriving while the screen is open refreshes the rows.
    SetMoney(cost);
    EXPECT_TRUE(lift->MoneyUpgradeButton()->interactable());
    EXPECT_EQ(lift->MoneyUpgradeButton()->image()->sprite(), lift->activeMoneyButtonBg);

    lift->MoneyUpgradeButton()->Press();
    EXPECT_EQ(upgrades->GetUpgradeData(UpgradeType::LiftSpeed).upgradeLevel, 2);
    // Only the whole part of the price is taken. With a price of 12.75 and 12.75 in hand, 12 is
    // paid and 0.75 stays.
    EXPECT_NEAR(currency->GetCurrencyAmount(CurrencyID::Money), cost - std::trunc(cost), 1e-4);
    float next = upgrades->GetValue(UpgradeType::LiftSpeed, UpgradeValueType::Cost, 0);
    EXPECT_EQ(lift->priceText->text(), "<sprite=0>" + ToUiFormat(next));
    // What is left is less than 1, so the button has to go off again after the purchase itself.
    EXPECT_FALSE(lift->MoneyUpgradeButton()->interactable());
    // A click on a disabled button buys nothing.
    lift->MoneyUpgradeButton()->Press();
    EXPECT_EQ(upgrades->GetUpgradeData(UpgradeType::LiftSpeed).upgradeLevel, 2);
}

TEST_F(UpgradesScreenTest, EarningsRowShowsItsFormattedValueAndTheMultiplierFollows) {
    UpgradesScreen* screen = OpenScreen();
    UpgradeItem* earnings = Row(screen, UpgradeType::Earnings);
    ASSERT_NE(earnings, nullptr);
    auto* config = upgrades->GetUpgradeConfig(UpgradeType::Earnings);
    float value = upgrades->GetValue(UpgradeType::Earnings, UpgradeValueType::RealValue, 0);
    EXPECT_EQ(earnings->valueText->text(), engine::Format(config->valueFormat, value));
    // The service is called directly and no button is pressed, so the open row has to follow a
    // change it did not start.
    upgrades->MakeUpgrade(UpgradeType::Earnings, true);
    float upgraded = upgrades->GetValue(UpgradeType::Earnings, UpgradeValueType::RealValue, 0);
    EXPECT_GT(upgraded, value);
    // The global multiplier must already hold the new value when MakeUpgrade returns; no frame is
    // stepped in between.
    EXPECT_FLOAT_EQ(GlobalVariables::massModifier(), upgraded);
    EXPECT_EQ(earnings->valueText->text(), engine::Format(config->valueFormat, upgraded));
}

TEST_F(UpgradesScreenTest, AtTheMaximumTheButtonsGiveWayToTheMaxMark) {
    UpgradesScreen* screen = OpenScreen();
    UpgradeItem* offline = Row(screen, UpgradeType::OfflineIncome);
    ASSERT_NE(offline, nullptr);
    // Counts the upgrades that can be made: with a maxLevel of 3, three calls in a row must
    // succeed and the type is then at its maximum.
    int maxLevel = upgrades->GetUpgradeConfig(UpgradeType::OfflineIncome)->maxLevel;
    for (int i = 0; i < maxLevel; ++i)
        ASSERT_TRUE(upgrades->MakeUpgrade(UpgradeType::OfflineIncome, true));
    EXPECT_TRUE(upgrades->IsMaxLevel(UpgradeType::OfflineIncome));
    // At the maximum both buttons are hidden as objects, not merely made uninteractable.
    EXPECT_FALSE(offline->MoneyUpgradeButton()->gameObject()->activeSelf());
    EXPECT_FALSE(offline->ADUpgradeButton()->gameObject()->activeSelf());
    EXPECT_TRUE(offline->maxLevel->activeSelf());
    // Money is no longer the limit, so the count shows that a type at its maximum is left out even
    // for a rich player.
    SetMoney(1e9f);
    int count = 0;
    upgrades->CanMakeUpgrade(count);
    EXPECT_EQ(count, 2);
}

TEST_F(UpgradesScreenTest, TheCloseButtonClosesAndAClosedScreenListensNoMore) {
    // The level has screens of its own open, so closing is measured against this number and not
    // against zero.
    int openBefore = screens->OpenedCount();
    UpgradesScreen* screen = OpenScreen();
    // The bare pointer cannot tell that its screen has been destroyed; the Ref turns false when
    // that happens.
    engine::Ref<UpgradesScreen> ref(screen);
    // Both counts are taken with the screen open and so include its own listeners. Other parts of
    // the game listen too, which is why only differences are compared.
    std::size_t currencyListeners = currency->CurrencyAdded().Count();
    std::size_t upgradeListeners = upgrades->Upgraded().Count();
    screen->closeButton->Press();
    EXPECT_EQ(screens->OpenedCount(), openBefore);
    // The currency listener must be gone as soon as the button is pressed, while the hiding may
    // still be under way.
    EXPECT_EQ(currency->CurrencyAdded().Count(), currencyListeners - 1);
    // Gives the hide step time to finish; the screen object and its upgrade listener are checked
    // only after it.
    game.host().AdvanceSeconds(0.5);
    EXPECT_FALSE(ref);
    EXPECT_EQ(upgrades->Upgraded().Count(), upgradeListeners - 1);
    // Raises both events with the screen gone. A listener left behind would now run on a destroyed
    // object.
    SetMoney(100);
    upgrades->MakeUpgrade(UpgradeType::Earnings, true);

    // Closing all screens at once skips the hide step; the listeners still end with the screen.
    screens->CloseAll();
    game.host().Step();
    // New baselines, since CloseAll() also closed the level's screens and their listeners may have
    // gone with them.
    currencyListeners = currency->CurrencyAdded().Count();
    upgradeListeners = upgrades->Upgraded().Count();
    engine::Ref<UpgradesScreen> again(OpenScreen());
    ASSERT_TRUE(again);
    // The screen adds one currency listener in all, however many rows it has.
    EXPECT_EQ(currency->CurrencyAdded().Count(), currencyListeners + 1);
    screens->CloseAll();
    game.host().Step();
    EXPECT_EQ(currency->CurrencyAdded().Count(), currencyListeners);
    EXPECT_EQ(upgrades->Upgraded().Count(), upgradeListeners);
    SetMoney(5);
    upgrades->MakeUpgrade(UpgradeType::Earnings, true);
}

TEST_F(UpgradesScreenTest, TheAdvertButtonUpgradesForFreeOnceTheAdvertCompletes) {
    // The advert toolkit starts up over several frames, and the button can show an advert only
    // after that.
    ASSERT_TRUE(game.host().StepUntil([] { return Ostrel::OstrelToolKit::Instance().wasInitialized(); }, 30));
    SetMoney(0);
    UpgradesScreen* screen = OpenScreen();
    UpgradeItem* lift = Row(screen, UpgradeType::LiftSpeed);
    ASSERT_NE(lift, nullptr);
    lift->ADUpgradeButton()->Press();
    // No frame is stepped after the press, so here the advert completes and the upgrade is made
    // within the press.
    EXPECT_EQ(upgrades->GetUpgradeData(UpgradeType::LiftSpeed).upgradeLevel, 2);
    EXPECT_EQ(currency->GetCurrencyAmount(CurrencyID::Money), 0);
}

TEST_F(UpgradesScreenTest, TheFirstTutorialsUpgradeStepMakesSureTenMoneyAreThere) {
    const struct {
        // The balance is raised to 10, not increased by 10: 3 becomes 10 and not 13, 9.5 gains
        // only 0.5, and 25 is left as it is.
        float money;
        float after;
    } cases[] = {{0, 10}, {3, 10}, {9.5f, 10}, {25, 25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.money);
        auto* tutorials = AllServices::Container().Single<TutorialsService>();
        // Every round must start from the first step; progress carried over the restart would stop
        // the test here.
        ASSERT_TRUE(tutorials->IsStepAndType(TutorialType::Introduce, 0));
        // Three moves lead from step 0 to step 3. Opening the screen there tops up the money and
        // moves on to step 4.
        for (int step = 0; step < 3; ++step)
            tutorials->MoveToNextStep(false);
        SetMoney(c.money);
        InGameScreen* level = nullptr;
        ASSERT_TRUE(screens->TryGet(ScreenID::InGameScreen, level));
        // The screen is opened by the level's own button, so the player's way in is covered as
        // well.
        level->upgradesButton->Press();
        UpgradesScreen* upgradesScreen = nullptr;
        ASSERT_TRUE(screens->TryGet(ScreenID::UpgradeScreen, upgradesScreen));
        EXPECT_FLOAT_EQ(currency->GetCurrencyAmount(CurrencyID::Money), c.after);
        // The label of the level screen has to follow the top-up too.
        EXPECT_EQ(level->moneyText->text(), ToUiFormat(c.after));
        EXPECT_TRUE(tutorials->IsStepAndType(TutorialType::Introduce, 4));

        // Opened again past that step, the screen gives nothing.
        screens->Close(ScreenID::UpgradeScreen, true, nullptr, true);
        // The balance still holds the first opening's top-up, so it is set back; with 3 in hand it
        // must now stay 3.
        SetMoney(c.money);
        level->upgradesButton->Press();
        EXPECT_FLOAT_EQ(currency->GetCurrencyAmount(CurrencyID::Money), c.money);
        EXPECT_TRUE(tutorials->IsStepAndType(TutorialType::Introduce, 4));

        game.Restart();
        // The fixture's pointers belong to the game before the restart, so they are fetched again.
        // A failed ASSERT inside SetUp() would leave only SetUp(); the macro makes it end this
        // test too.
        ASSERT_NO_FATAL_FAILURE(SetUp());
    }
}

TEST_F(UpgradesScreenTest, OnlyTheOfflineIncomeRowLowersItsValueLabel) {
    UpgradesScreen* screen = OpenScreen();
    auto valueY = [&](UpgradeType type) {
        return dynamic_cast<engine::RectTransform*>(Row(screen, type)->valueText->transform())
            ->anchoredPosition()
            .y;
    };
    EXPECT_FLOAT_EQ(valueY(UpgradeType::OfflineIncome), -85);
    EXPECT_NE(valueY(UpgradeType::LiftSpeed), -85);
    // These two rows are compared with each other and not with a fixed number, so the label can be
    // moved in the template without breaking the test.
    EXPECT_FLOAT_EQ(valueY(UpgradeType::LiftSpeed), valueY(UpgradeType::Earnings));
}

TEST_F(UpgradesScreenTest, TheAdvertButtonAsksForTheUpgradeAdvertAndAClosedOneBuysNothing) {
    ASSERT_TRUE(game.host().StepUntil([] { return Ostrel::OstrelToolKit::Instance().wasInitialized(); }, 30));
    auto network = std::make_shared<boosters_test::ScriptedRewarded>();
    // Acts as a player who closes the advert early: it is shown but earns no reward.
    network->completes = false;
    auto* ads = Ostrel::OstrelToolKit::Instance().adManager();
    // Only the rewarded part is replaced; the other two systems are handed back as they were. The
    // test keeps its own share of the network to read the requests later.
    ads->SetImplementation(ads->InterstitialSystem(), network, ads->BannerSystem());
    UpgradesScreen* screen = OpenScreen();
    Row(screen, UpgradeType::Earnings)->ADUpgradeButton()->Press();
    // Comparing the whole list also proves that one press asks for one advert.
    EXPECT_EQ(network->placements, std::vector<std::string>{"ad_rewarded_upgrade"});
    EXPECT_EQ(upgrades->GetUpgradeData(UpgradeType::Earnings).upgradeLevel, 1);
}

TEST_F(UpgradesScreenTest, BuyingAnUpgradeAtTheFourthIntroduceStepMovesTheTutorialOn) {
    auto& tutorials = *AllServices::Container().Single<TutorialsService>();
    ASSERT_TRUE(tutorials.IsStepAndType(TutorialType::Introduce, 0));
    for (int step = 0; step < 3; ++step)
        tutorials.MoveToNextStep(false);
    // No money is set here: opening the screen at step 3 brings the balance to at least 10, and
    // that has to be enough for the first lift upgrade.
    UpgradesScreen* screen = OpenScreen();
    ASSERT_TRUE(tutorials.IsStepAndType(TutorialType::Introduce, 4));
    UpgradeItem* lift = Row(screen, UpgradeType::LiftSpeed);
    ASSERT_TRUE(lift->MoneyUpgradeButton()->interactable());
    lift->MoneyUpgradeButton()->Press();
    ASSERT_EQ(upgrades->GetUpgradeData(UpgradeType::LiftSpeed).upgradeLevel, 2);
    // The purchase itself moves the tutorial from step 4 to step 5; the test makes no further call
    // to it.
    EXPECT_TRUE(tutorials.IsStepAndType(TutorialType::Introduce, 5));
}
