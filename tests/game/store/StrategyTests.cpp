/*
 * Checks how the number under "ad_and_shop" decides what a character costs: money, tickets or
 * watched adverts. The ticket strategy is first tried alone on the data services, then the whole
 * game is booted once per value and its item prices and store badge are read. Those loops end each
 * round with game.reset(), so the next Boot starts with no game alive.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Scripts/MyServices/Store/CharacterOpenStrategyByDiamonds.h"
#include "Scripts/MyServices/Store/CharacterOpenStrategyByRewards.h"
#include "Scripts/MyServices/Store/CharacterOpenStrategyByTickets.h"
#include "engine/GameObject.h"
#include "engine/TestHost.h"
#include "engine/UI/Text.h"
#include "game/data/GameDataTestSupport.h"
#include "game/store/StoreTestSupport.h"

using store_test::StoreTest;

namespace {
enum class Kind { Diamonds, Tickets, Rewards };

// Rewards is what remains when the store is neither by diamonds nor by tickets, so the price
// checks in the tests have to confirm it.
Kind KindOf(const StoreService& store) {
    if (store.IsByDiamonds())
        return Kind::Diamonds;
    return store.IsByTickets() ? Kind::Tickets : Kind::Rewards;
}
} // namespace

TEST(TicketPriceTest, GrowsBySevenTenthsTruncatedInSinglePrecision) {
    engine::TestHost host;
    CharacterOpenStrategyByTickets strategy(&RegisterDataServices());
    // Each price is 1.7 times the item number, cut to a whole number, plus 1: item 4 gives 6.8, so
    // 6 + 1 = 7, and item 10 gives 17, so 18.
    const std::vector<int> expected = {2, 4, 6, 7, 9, 11, 12, 14, 16, 18, 19, 21};
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(strategy.TicketPrice(i), expected[static_cast<std::size_t>(i - 1)]) << "item " << i;

    // The same prices land on the store's characters; the starting one keeps its own.
    ASSERT_NE(strategy.CharacterCategory(), nullptr);
    const auto& items = strategy.CharacterCategory()->items;
    ASSERT_GE(items.size(), 6u);
    // The starting character takes no entry from the list, so 12 prices serve at most 13 items;
    // more would read past the end of expected below.
    ASSERT_LE(items.size(), expected.size() + 1);
    // No price can be -1, so an item still holding it afterwards was not written by SetLogic.
    for (auto& item : items)
        item->ticketsCost = -1;
    strategy.SetLogic();
    EXPECT_EQ(items[0]->ticketsCost, -1);
    for (std::size_t i = 1; i < items.size(); ++i)
        EXPECT_EQ(items[i]->ticketsCost, expected[i - 1]) << items[i]->id;

    // Without a configuration there is nothing to rewrite.
    CharacterOpenStrategyByTickets bare(nullptr);
    EXPECT_EQ(bare.CharacterCategory(), nullptr);
    // Nothing is asserted after this call: the test passes if it returns without touching the
    // absent data.
    bare.SetLogic();
}

class StrategyTest : public StoreTest {};

TEST_F(StrategyTest, TheRemoteSwitchChoosesTheStrategyAndItsCharacterPrices) {
    // The values -1 and 7 show that numbers outside the known range end up as Rewards, not as the
    // local default.
    const struct {
        std::optional<int> value;
        Kind kind;
    } cases[] = {{std::nullopt, Kind::Diamonds}, // the local default, 1
                 {0, Kind::Diamonds},
                 {1, Kind::Diamonds},
                 {2, Kind::Tickets},
                 {3, Kind::Rewards},
                 {-1, Kind::Rewards},
                 {7, Kind::Rewards}};
    for (const auto& c : cases) {
        SCOPED_TRACE("ad_and_shop " + (c.value ? std::to_string(*c.value) : std::string("unset")));
        // An ASSERT that fails inside Boot only leaves Boot, so this wrapper is what ends the test
        // before Store() is used on a game that never reached the level.
        ASSERT_NO_FATAL_FAILURE(Boot(c.value));
        EXPECT_EQ(KindOf(Store()), c.kind);

        const auto& items = StoreConfig().GetCategory(StoreCategoryType::Character)->items;
        ASSERT_GE(items.size(), 6u);
        // The starting character keeps its authored values under every strategy.
        EXPECT_EQ(items[0]->cost, 0);
        EXPECT_EQ(items[0]->adsRequired, 0);
        EXPECT_EQ(items[0]->ticketsCost, 0);
        EXPECT_FALSE(items[0]->ticketsRequired);
        for (std::size_t i = 1; i < items.size(); ++i) {
            SCOPED_TRACE(items[i]->id);
            switch (c.kind) {
            case Kind::Diamonds:
                EXPECT_EQ(items[i]->cost, items[i]->cachedCost);
                // Keeps the comparison above from passing with two zeros.
                EXPECT_GT(items[i]->cost, 0);
                EXPECT_EQ(items[i]->adsRequired, 0);
                EXPECT_FALSE(items[i]->ticketsRequired);
                break;
            case Kind::Tickets:
                EXPECT_EQ(items[i]->cost, 0);
                EXPECT_EQ(items[i]->adsRequired, 0);
                EXPECT_TRUE(items[i]->ticketsRequired);
                // The starting character sits at index 0, so the index is also the item number in
                // the ticket formula: index 3 gives 5.1, so 5 + 1 = 6.
                EXPECT_EQ(items[i]->ticketsCost, static_cast<int>(1.7f * static_cast<float>(i)) + 1);
                break;
            case Kind::Rewards:
                EXPECT_EQ(items[i]->cost, 0);
                EXPECT_EQ(items[i]->adsRequired, 3);
                // This flag is true for Rewards as well as Tickets, so it cannot tell them apart;
                // the zero ticket price and the three adverts do.
                EXPECT_TRUE(items[i]->ticketsRequired);
                EXPECT_EQ(items[i]->ticketsCost, 0);
                break;
            }
        }
        game.reset();
    }
}

TEST_F(StrategyTest, OnlyMoneyPricedLockedItemsRaiseTheStoreBadge) {
    // Hats and skins with a price: 8 each; characters only while money buys them.
    const struct {
        int value;
        // Hats and skins make 8 + 8 = 16, and strategy 1 adds 5 characters to reach 21.
        int countWithAllTheMoney;
    } cases[] = {{1, 21}, {2, 16}, {3, 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE("ad_and_shop " + std::to_string(c.value));
        ASSERT_NO_FATAL_FAILURE(Boot(c.value));
        InGameScreen* screen = LevelScreen();
        ASSERT_NE(screen, nullptr);
        // Starts at -1 to show that CanBuyAnything writes a zero even when it returns false.
        int count = -1;
        EXPECT_FALSE(Store().CanBuyAnything(count));
        EXPECT_EQ(count, 0);
        EXPECT_FALSE(screen->storeNotif->activeSelf());

        // The money event refreshes the badge: 250 buys the headphones (200) only.
        SetMoney(250);
        EXPECT_TRUE(Store().CanBuyAnything(count));
        EXPECT_EQ(count, 1);
        // No frame is stepped after SetMoney, so the badge has to change within the currency call
        // itself.
        EXPECT_TRUE(screen->storeNotif->activeSelf());
        EXPECT_EQ(screen->storeNotifAmountText->text(), "1");

        // Enough for every money price at once, so the count depends on which items are locked and
        // sold for money, not on the balance.
        SetMoney(1e7f);
        EXPECT_TRUE(Store().CanBuyAnything(count));
        EXPECT_EQ(count, c.countWithAllTheMoney);

        // A bought item no longer counts.
        Data().storeData.GetStoreItemData("hat_1").isBoughtWithMoney = true;
        // The flag was written straight into the saved data with no purchase, so the service is
        // asked again and the badge is not checked.
        EXPECT_TRUE(Store().CanBuyAnything(count));
        EXPECT_EQ(count, c.countWithAllTheMoney - 1);
        game.reset();
    }
}
