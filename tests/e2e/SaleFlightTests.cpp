/*
 * Plays a sale of mass for money in a whole hosted game, from the button press through the flight
 * of the icons to the saved game. The fixture brings the game to its level, adds mass, presses the
 * sale button and stops 0.2 seconds later, with icons under way and no money paid yet. Each test
 * then takes that flight to another end: leaving for the store, pausing, or landing and selling
 * again. Amount, number of money events, icons in flight and the save on disk are checked against
 * each other, so a sale that is lost or paid twice shows.
 */
#include <gtest/gtest.h>

#include <optional>

#include "Modules/Utils/FloatToUiExtension.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/Infrastructure/States/LevelState.h"
#include "Scripts/Infrastructure/States/StoreState.h"
#include "Scripts/MyServices/Currency/CurrencyService.h"
#include "Scripts/MyServices/Rewards/FloatingReward.h"
#include "Scripts/MyServices/Rewards/RewardsService.h"
#include "Scripts/MyServices/Screens/ScreensService.h"
#include "Scripts/UI/Screens/InGameScreen/InGameScreen.h"
#include "Scripts/UI/Screens/StoreScreen/StoreScreen.h"
#include "e2e/GameHost.h"
#include "engine/DataFiles.h"
#include "engine/FindObjects.h"
#include "engine/Json.h"
#include "engine/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace {
CurrencyService& Currency() {
    return *AllServices::Container().Single<CurrencyService>();
}

template <class T> T* OpenScreen(ScreenID id) {
    T* screen = nullptr;
    AllServices::Container().Single<ScreensService>()->TryGet(id, screen);
    return screen;
}

RewardsService& Rewards() {
    return *AllServices::Container().Single<RewardsService>();
}

// Icons shown or hidden, but not those kept idle for the next flight.
std::size_t IconsInFlight() {
    // The search has to include inactive objects, because the idle icons subtracted from it are
    // hidden. Both numbers are unsigned: more idle icons than found ones would wrap to a huge
    // count instead of going below zero.
    return engine::FindObjectsOfType<FloatingReward>(true).size() - static_cast<std::size_t>(Rewards().IdleIcons());
}

// The money of the saved game on disk.
std::optional<float> SavedMoney() {
    auto text = engine::DataFiles::ReadAllText("data.json");
    // No readable save gives nullopt, which is unequal to every amount, while a save without a
    // Money entry gives 0.
    if (!text)
        return std::nullopt;
    const engine::Json saved = engine::Json::parse(*text);
    for (const auto& entity : saved["currencyData"]["currencyEntities"])
        if (entity["currencyID"] == static_cast<int>(CurrencyID::Money))
            return entity["amount"].get<float>();
    return 0.0f;
}

// A new game in the level with mass to sell; the sale button pressed, its icons under way.
class SaleFlightTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // screen without checking it again.
        ASSERT_TRUE(game.StepUntilState<LevelState>(30));
        game.host().AdvanceSeconds(1);
        screen = OpenScreen<InGameScreen>(ScreenID::InGameScreen);
        ASSERT_NE(screen, nullptr);
        Currency().AddCurrency(CurrencyID::Mass, Mass);
        // Connected after the mass was added and filtered by currency, so the counter holds
        // payments of money and nothing else.
        paidEvents = Currency().CurrencyAdded().Connect([this](CurrencyID id) {
            if (id == CurrencyID::Money)
                ++moneyEvents;
        });
        screen->resetHeightButton->Press();
        // Long enough for icons to exist, short enough that none has paid; the two asserts below
        // hold both ends of that window.
        game.host().AdvanceSeconds(0.2);
        ASSERT_GT(IconsInFlight(), 0u);
        ASSERT_EQ(Currency().GetCurrencyAmount(CurrencyID::Money), 0);
    }

    static constexpr float Mass = 480;
    e2e::GameHost game;
    InGameScreen* screen = nullptr;
    // Declared after the game and so destroyed before it: the handler, which captures this, goes
    // while the event's side still exists.
    engine::ScopedConnection paidEvents;
    int moneyEvents = 0;
};
} // namespace

TEST_F(SaleFlightTest, LeavingForTheStoreMidFlightPaysTheSaleOnce) {
    screen->storeButton->Press();
    ASSERT_TRUE(game.StepUntilState<StoreState>(10));
    game.host().AdvanceSeconds(3);
    EXPECT_FLOAT_EQ(Currency().GetCurrencyAmount(CurrencyID::Money), Mass);
    // The amount alone would not show a sale paid in several parts; the event count does.
    EXPECT_EQ(moneyEvents, 1);
    EXPECT_EQ(IconsInFlight(), 0u);
    auto* store = OpenScreen<StoreScreen>(ScreenID::StoreScreen);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->moneyBalanceText->text(), ToUiFormat(Mass));

    // Leaving the store saves what was paid.
    store->backButton->Press();
    ASSERT_TRUE(game.StepUntilState<LevelState>(10));
    EXPECT_EQ(SavedMoney(), Mass);
    game.host().AdvanceSeconds(2);
    EXPECT_FLOAT_EQ(Currency().GetCurrencyAmount(CurrencyID::Money), Mass);
}

TEST_F(SaleFlightTest, PausingMidFlightSavesTheSaleAndTheFlightPaysNothingMore) {
    game.host().engine().SendPause(true);
    // No frame runs between the pause and this check, so both the payment and the save must happen
    // inside SendPause.
    EXPECT_EQ(SavedMoney(), Mass);
    EXPECT_EQ(moneyEvents, 1);
    game.host().engine().SendPause(false);

    // The flight goes on after the pause and its icons still land, but they must find the sale
    // already paid.
    game.host().AdvanceSeconds(2);
    EXPECT_EQ(IconsInFlight(), 0u);
    EXPECT_FLOAT_EQ(Currency().GetCurrencyAmount(CurrencyID::Money), Mass);
    EXPECT_EQ(moneyEvents, 1);
    EXPECT_EQ(screen->moneyText->text(), ToUiFormat(Mass));
}

TEST_F(SaleFlightTest, ASecondSaleFliesAndPaysAsTheFirst) {
    const std::size_t firstIcons = IconsInFlight();
    game.host().AdvanceSeconds(2);
    ASSERT_FLOAT_EQ(Currency().GetCurrencyAmount(CurrencyID::Money), Mass);
    ASSERT_EQ(moneyEvents, 1);
    ASSERT_EQ(IconsInFlight(), 0u);
    // The landed icons wait hidden for the next sale.
    EXPECT_EQ(static_cast<std::size_t>(Rewards().IdleIcons()), firstIcons);

    Currency().AddCurrency(CurrencyID::Mass, Mass);
    screen->resetHeightButton->Press();
    game.host().AdvanceSeconds(0.2);
    EXPECT_EQ(IconsInFlight(), firstIcons);
    std::size_t shown = 0;
    // This search leaves inactive objects out, and the test below also drops icons with a disabled
    // image or a scale of zero, so only icons a player could see are counted.
    for (auto* icon : engine::FindObjectsOfType<FloatingReward>())
        if (icon->image && icon->image->enabled() && icon->transform()->localScale().x > 0)
            ++shown;
    EXPECT_EQ(shown, firstIcons / 2); // one of each pair only marks a start
    // The second sale is in the air, so the balance is still 480; it becomes 960 after landing.
    EXPECT_FLOAT_EQ(Currency().GetCurrencyAmount(CurrencyID::Money), Mass);

    game.host().AdvanceSeconds(2);
    EXPECT_FLOAT_EQ(Currency().GetCurrencyAmount(CurrencyID::Money), 2 * Mass);
    EXPECT_EQ(moneyEvents, 2);
    EXPECT_EQ(IconsInFlight(), 0u);
    EXPECT_EQ(screen->moneyText->text(), ToUiFormat(2 * Mass));
}
