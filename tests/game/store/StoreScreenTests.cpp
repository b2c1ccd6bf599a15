/*
 * Presses the store screen's tabs, cells and buttons and checks what each does to the wallet, the
 * item data, the active ids and the display character. The fixtures differ in the strategy they
 * boot with, which decides whether characters cost money, tickets or adverts. Prices come from the
 * item configs, so a test that edits a config refreshes the cells before it reads or presses them.
 * Adverts are scripted to complete or to be skipped, which separates asking for an advert from
 * earning its reward. The last tests tap real screen points while offline, where advert-priced
 * cells must stay dead and the others must not.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Scripts/Helpers/TextHelper.h"
#include "Scripts/MyServices/Store/InterstitialStartAnnounceView.h"
#include "Scripts/Player/Modules/PlayerSkin.h"
#include "Scripts/Player/Skin/CharacterHat.h"
#include "Scripts/Player/Skin/SkinObject.h"
#include "Scripts/Store/ScrollArea.h"
#include "Scripts/Store/StorePlayerController.h"
#include "Scripts/Store/SwipeButton.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input/TestPointer.h"
#include "engine/Rendering/Renderer.h"
#include "engine/TestHost.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/PointerEventData.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "game/boosters/BoostersTestSupport.h"
#include "game/store/StoreTestSupport.h"

using store_test::StoreTest;

namespace {
// An empty reference counts as not shown, so a cell without that button needs no case of its own.
bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeSelf();
}

// Needs an open store, because the manager and its player are read without a check.
PlayerSkin* StorePlayerSkin() {
    auto* manager = engine::FindObjectOfType<StoreManager>();
    return manager->storePlayerController->Modules().Single<PlayerSkin>();
}
SkinObject* StorePlayerBody() {
    return StorePlayerSkin() ? StorePlayerSkin()->CurrSkinObj() : nullptr;
}
} // namespace

class StoreScreenTest : public StoreTest {
protected:
    void SetUp() override {
        // Without an argument the game boots with its items priced in money, which the price
        // buttons below confirm.
        ASSERT_NO_FATAL_FAILURE(Boot());
        ASSERT_NO_FATAL_FAILURE(EnterStore());
    }
};

TEST_F(StoreScreenTest, OpensOnTheFirstTabWhichCannotBeChosenAgain) {
    ASSERT_FALSE(Screen()->CategoryItems().empty());
    StoreCategoryItem* first = Screen()->CategoryItems().front().get();
    EXPECT_EQ(Screen()->CurrentConfig, first->CategoryConfig());
    EXPECT_EQ(Store().CurrentStoreCategory(), first->CategoryConfig()->storeCategoryType);
    // The chosen tab's button is switched off, and that is what keeps it from being chosen twice.
    EXPECT_FALSE(first->SelectButton()->interactable());
    // One cell is built for each configured item, whether or not the player owns it.
    EXPECT_EQ(Screen()->SingleItems().size(), first->CategoryConfig()->items.size());

    // The carousel's arrows belong to the characters only.
    Choose(StoreCategoryType::Character);
    EXPECT_TRUE(Screen()->LeftButton->gameObject()->activeSelf());
    EXPECT_TRUE(Screen()->RightButton->gameObject()->activeSelf());
    Choose(StoreCategoryType::Hat);
    EXPECT_FALSE(Screen()->LeftButton->gameObject()->activeSelf());
    EXPECT_FALSE(Screen()->RightButton->gameObject()->activeSelf());
    EXPECT_TRUE(Tab(StoreCategoryType::Character)->SelectButton()->interactable());
    EXPECT_FALSE(Tab(StoreCategoryType::Hat)->SelectButton()->interactable());
    // The cells were rebuilt for the hats.
    EXPECT_EQ(Screen()->SingleItems().size(),
              StoreConfig().GetCategory(StoreCategoryType::Hat)->items.size());
    EXPECT_NE(Cell("hat_1"), nullptr);
    // A null here shows that the skins' cells have left the list, since the lookup goes by item
    // id.
    EXPECT_EQ(Cell("skin_1"), nullptr);
}

TEST_F(StoreScreenTest, BuyingWithMoneyTakesThePriceAndWearsTheSkin) {
    Choose(StoreCategoryType::Skin);
    // 500 pays for gold at 300 and leaves 200. Ice at 600 is out of reach both before and after
    // that purchase.
    SetMoney(500);
    StoreItem* gold = Cell("skin_1"); // 300
    StoreItem* ice = Cell("skin_2");  // 600
    ASSERT_TRUE(gold && ice);
    EXPECT_TRUE(gold->SelectButton()->interactable());
    EXPECT_TRUE(Shown(gold->buyCashBtn));
    EXPECT_FALSE(Shown(gold->buyAdBtn));
    EXPECT_EQ(gold->cashPriceText->text(), "300");

    gold->SelectButton()->Press();
    EXPECT_FLOAT_EQ(Currency().GetCurrencyAmount(CurrencyID::Money), 200);
    const StoreItemData& bought = Data().storeData.GetStoreItemData("skin_1");
    EXPECT_TRUE(bought.isBoughtWithMoney && bought.Unlocked);
    EXPECT_EQ(Data().storeData.GetStoreCategoryActiveItemId(StoreCategoryType::Skin), "skin_1");
    EXPECT_TRUE(Shown(gold->bgSelected));
    EXPECT_FALSE(Shown(gold->buyCashBtn));
    // The display character wears it.
    SkinObject* body = StorePlayerBody();
    ASSERT_NE(body, nullptr);
    // A skin changes the material on the body and not the body itself: skin_1 puts on
    // Materials[1].
    EXPECT_EQ(body->SkinnedMesh()->material(), body->Materials[1]);
    // The pointers are compared: the display character uses the very body that stands on the
    // carousel, not a copy of it.
    EXPECT_EQ(body, Carousel()->GetCurrentCharacter());

    // What is left does not buy the next one: its cell is greyed and cannot be pressed.
    EXPECT_FALSE(ice->SelectButton()->interactable());
    EXPECT_FLOAT_EQ(ice->cashBuyImage->color().a, StoreItem::UnaffordableAlpha);
    ice->SelectButton()->Press();
    EXPECT_FLOAT_EQ(Currency().GetCurrencyAmount(CurrencyID::Money), 200);
    EXPECT_FALSE(Data().storeData.GetStoreItemData("skin_2").isBoughtWithMoney);

    // Pressing an owned cell wears it again without paying.
    Cell("skin_0")->SelectButton()->Press();
    EXPECT_EQ(Data().storeData.GetStoreCategoryActiveItemId(StoreCategoryType::Skin), "skin_0");
    // The body pointer taken earlier still serves, because changing skins keeps the same body.
    EXPECT_EQ(body->SkinnedMesh()->material(), body->Materials[0]);
    gold->SelectButton()->Press();
    EXPECT_FLOAT_EQ(Currency().GetCurrencyAmount(CurrencyID::Money), 200);
    EXPECT_EQ(body->SkinnedMesh()->material(), body->Materials[1]);
}

TEST_F(StoreScreenTest, APressWithoutTheMoneyBuysNothingEvenOnAStaleCell) {
    Choose(StoreCategoryType::Skin);
    SetMoney(700);
    StoreItem* ice = Cell("skin_2"); // 600
    ASSERT_NE(ice, nullptr);
    ASSERT_TRUE(ice->SelectButton()->interactable());
    // The wallet falls while the cells still show the old balance.
    Currency().AddCurrency(CurrencyID::Money, -600);
    // 700 less 600 leaves 100, yet the button is still on, as a change in the wallet does not
    // refresh the cells by itself. The press below therefore reaches the purchase, and the refusal
    // has to come from there and not from a dead button.
    ASSERT_TRUE(ice->SelectButton()->interactable());
    // Remembered instead of written out, so the check does not depend on which skin a new game
    // wears.
    const std::string worn = Data().storeData.GetStoreCategoryActiveItemId(StoreCategoryType::Skin);

    ice->SelectButton()->Press();
    EXPECT_FLOAT_EQ(Currency().GetCurrencyAmount(CurrencyID::Money), 100);
    EXPECT_FALSE(Data().storeData.GetStoreItemData("skin_2").isBoughtWithMoney);
    EXPECT_EQ(Data().storeData.GetStoreCategoryActiveItemId(StoreCategoryType::Skin), worn);
    // Refused, the cell now shows it cannot be bought.
    EXPECT_FALSE(ice->SelectButton()->interactable());
    EXPECT_TRUE(Shown(ice->buyCashBtn));
}

TEST_F(StoreScreenTest, AnAdvertPricedItemCountsOnlyCompletedAdverts) {
    Choose(StoreCategoryType::Hat);
    // One hat made free for one advert, another for three.
    Item(StoreCategoryType::Hat, "hat_3").cost = 0;
    Item(StoreCategoryType::Hat, "hat_3").adsRequired = 1;
    Item(StoreCategoryType::Hat, "hat_5").cost = 0;
    Item(StoreCategoryType::Hat, "hat_5").adsRequired = 3;
    // The configs were changed behind the cells' backs, so the prices show only after this
    // refresh. A cost of 0 takes the money price away and adsRequired puts an advert price in its
    // place.
    Screen()->UpdateItems();
    StoreItem* one = Cell("hat_3");
    StoreItem* three = Cell("hat_5");
    // A price of one advert reads "Free". A higher one reads as watched out of required, so three
    // adverts start at "0/3".
    EXPECT_EQ(one->adPriceText->text(), "Free");
    EXPECT_EQ(three->adPriceText->text(), "0/3");
    EXPECT_TRUE(Shown(three->buyAdBtn));
    EXPECT_FALSE(Shown(three->buyCashBtn));

    // Closed before the end: nothing counts.
    SkipEveryRewardedAdvert();
    three->SelectButton()->Press();
    // The advert did open, so the count stays at 0 because it ended early and not because the
    // press did nothing.
    EXPECT_EQ(skipped->shown, 1);
    EXPECT_EQ(Data().storeData.GetStoreItemData("hat_5").adsWatched, 0);
    EXPECT_EQ(three->adPriceText->text(), "0/3");

    // Completed adverts count one each; the one that reaches the count wears the hat.
    CompleteEveryRewardedAdvert();
    three->SelectButton()->Press();
    EXPECT_EQ(three->adPriceText->text(), "1/3");
    three->SelectButton()->Press();
    EXPECT_EQ(three->adPriceText->text(), "2/3");
    EXPECT_NE(Data().storeData.GetStoreCategoryActiveItemId(StoreCategoryType::Hat), "hat_5");
    three->SelectButton()->Press();
    EXPECT_EQ(Data().storeData.GetStoreItemData("hat_5").adsWatched, 3);
    EXPECT_EQ(Data().storeData.GetStoreCategoryActiveItemId(StoreCategoryType::Hat), "hat_5");
    EXPECT_FALSE(Shown(three->buyAdBtn));
    // Kept until the end of the test, where this hat's object must be switched off once another
    // hat takes its place.
    CharacterHat* worn = StorePlayerSkin()->CurrentHat();
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->CharacterHatName, CharacterHatName::Student);
    EXPECT_TRUE(worn->gameObject()->activeSelf());

    // The "Free" one opens with a single advert and replaces it.
    one->SelectButton()->Press();
    EXPECT_EQ(Data().storeData.GetStoreCategoryActiveItemId(StoreCategoryType::Hat), "hat_3");
    ASSERT_NE(StorePlayerSkin()->CurrentHat(), nullptr);
    EXPECT_EQ(StorePlayerSkin()->CurrentHat()->CharacterHatName, CharacterHatName::Chefs);
    EXPECT_FALSE(worn->gameObject()->activeSelf());
}

TEST_F(StoreScreenTest, ExtraMoneyGrowsWithPlayTimeAndComesOnlyWithACompletedAdvert) {
    // The offer is 2000 plus 2000 for every full 180 seconds played. 179.9 seconds hold no full
    // period and 180 hold one; 600 hold three, which gives 2000 + 3 * 2000 = 8000.
    EXPECT_FLOAT_EQ(StoreScreen::ExtraMoneyFor(0), 2000);
    EXPECT_FLOAT_EQ(StoreScreen::ExtraMoneyFor(179.9f), 2000);
    EXPECT_FLOAT_EQ(StoreScreen::ExtraMoneyFor(180), 4000);
    EXPECT_FLOAT_EQ(StoreScreen::ExtraMoneyFor(600), 8000);

    // The amount is fixed when the screen opens: re-enter after ten minutes of play.
    LeaveStore();
    Data().timer = 600;
    ASSERT_NO_FATAL_FAILURE(EnterStore());
    EXPECT_EQ(Screen()->extraMoneyAmountText->text(), "8K");
    SetMoney(0);
    SkipEveryRewardedAdvert();
    Screen()->extraMoneyButton->Press();
    // The skipped advert pays nothing, so the 8000 below comes from the completed one alone.
    EXPECT_FLOAT_EQ(Currency().GetCurrencyAmount(CurrencyID::Money), 0);
    CompleteEveryRewardedAdvert();
    Data().timer = 2000; // later play time does not change the offer of this opening
    Screen()->extraMoneyButton->Press();
    EXPECT_FLOAT_EQ(Currency().GetCurrencyAmount(CurrencyID::Money), 8000);
    EXPECT_EQ(Screen()->moneyBalanceText->text(), "8K");
    // The cells see the new money at once.
    Choose(StoreCategoryType::Skin);
    // 8000 covers the price of 5000 but not the one of 10000, so one button is on and the other
    // off.
    EXPECT_TRUE(Cell("skin_5")->SelectButton()->interactable());  // 5000
    EXPECT_FALSE(Cell("skin_6")->SelectButton()->interactable()); // 10000
}

// Whatever play time a saved game holds, the offer is a sum of money a float can hold.
TEST(ExtraMoneyOfferTest, AnySavedPlayTimeGivesAnOfferOfMoneyAFloatHolds) {
    // The largest finite float is about 3.4e38. An offer worked out from 1e39 seconds is far past
    // it, though a double still holds it. Converting a double beyond a float's range is undefined
    // in C++, so the offer has to be capped before it is narrowed.
    constexpr float most = std::numeric_limits<float>::max();
    // Negative play times, however large, give the same 2000 as no play time at all. 1800 seconds
    // are ten periods: 2000 + 10 * 2000 = 22000.
    const struct {
        double playSeconds;
        float offer;
    } cases[] = {
        {-5, 2000},    {-1e39, 2000}, {-std::numeric_limits<double>::max(), 2000},
        {1800, 22000}, {1e39, most},  {std::numeric_limits<double>::max(), most},
    };
    // EXPECT_EQ is needed here. EXPECT_FLOAT_EQ allows a few units in the last place, and infinity
    // lies that close to the largest float, so an infinite offer would pass as the cap.
    for (const auto& c : cases)
        EXPECT_EQ(StoreScreen::ExtraMoneyFor(c.playSeconds), c.offer) << c.playSeconds;
}

// Has no SetUp, because its test boots a game of its own for each play time.
class PlayTimeTest : public StoreTest {};

TEST_F(PlayTimeTest, EveryGameSecondCountsAfterManyHoursAndTheOfferGrowsWithIt) {
    // The first three are 133200, 266400 and 529200 seconds, each a little past a power of two
    // (2^17, 2^18 and 2^19), where the gap between neighbouring floats doubles to 1/64, 1/32 and
    // 1/16 of a second. A frame's time added to a float of that size is rounded badly or lost, and
    // the count of ten seconds below would show it.
    for (double hours : {37.0, 74.0, 147.0, 10000.0}) {
        SCOPED_TRACE(hours);
        const double boundary = hours * 3600; // a whole number of the offer's periods
        game.reset();
        ASSERT_NO_FATAL_FAILURE(Boot());
        Data().timer = boundary - 5;
        // The pause makes the game save, so the planted play time is in the file before the
        // restart reads it. The resume follows at once.
        game->host().engine().SendPause(true);
        game->host().engine().SendPause(false);
        // The next run starts from the saved play time.
        game->Restart();
        ASSERT_TRUE(game->StepUntilState<LevelState>(30));
        const double start = Data().timer;
        EXPECT_GE(start, boundary - 5);
        // Loading uses some play time too, so the start may lie later than the saved value. It
        // must still fall short of the boundary, or the ten seconds would not cross it.
        EXPECT_LT(start, boundary);

        // From at least boundary - 5, ten seconds lead to at least boundary + 5, safely inside the
        // next period.
        game->host().AdvanceSeconds(10);
        EXPECT_NEAR(Data().timer - start, 10.0, 0.01);

        // Past the period's end the store offers the next period's money.
        ASSERT_NE(LevelScreen(), nullptr);
        LevelScreen()->StoreButton()->Press();
        ASSERT_TRUE(game->StepUntilState<StoreState>(10));
        game->host().AdvanceSeconds(1);
        ASSERT_NE(Screen(), nullptr);
        EXPECT_FLOAT_EQ(Screen()->ExtraMoneyAmount(), StoreScreen::ExtraMoneyFor(boundary));
        // One second before the boundary still belongs to the period before, whose offer is 2000
        // lower. At 10000 hours the offer is 2000 + 200000 * 2000 = 400002000, where floats lie 32
        // apart, so that step of 2000 still shows.
        EXPECT_GT(Screen()->ExtraMoneyAmount(), StoreScreen::ExtraMoneyFor(boundary - 1));
        EXPECT_EQ(Screen()->extraMoneyAmountText->text(),
                  TextHelper::FormatCurrency(Screen()->ExtraMoneyAmount(), CurrencyID::Money));
    }
}

TEST_F(StoreScreenTest, ExtraTicketsAddTwoOnEveryPress) {
    // The balance is read first, so the test counts what the presses add, 2 + 2, whatever a new
    // game starts with.
    const float before = Currency().GetCurrencyAmount(CurrencyID::Tickets);
    Screen()->extraTicketsButton->Press();
    Screen()->extraTicketsButton->Press();
    EXPECT_FLOAT_EQ(Currency().GetCurrencyAmount(CurrencyID::Tickets), before + 4);
}

TEST_F(StoreScreenTest, UnknownCategoryMeansTheOneChosenOnTheScreen) {
    Choose(StoreCategoryType::Hat);
    const AbstractStoreItemConfig& crown = Item(StoreCategoryType::Hat, "hat_2");
    // The crown has not been bought in this test, yet its id becomes the active one: this call
    // records a choice and does not ask who owns the item.
    Store().SetCategoryActiveItemId(crown, StoreCategoryType::Unknown);
    EXPECT_EQ(Data().storeData.GetStoreCategoryActiveItemId(StoreCategoryType::Hat), "hat_2");
    EXPECT_TRUE(Store().IsItemActive(crown, StoreCategoryType::Unknown));
    EXPECT_TRUE(Store().IsItemActive(crown, StoreCategoryType::Hat));

    Choose(StoreCategoryType::Skin);
    // Unknown is resolved at the time of the call. The same question now means the skins, whose
    // active id is not hat_2, while asking for Hat by name still gives the old answer.
    EXPECT_FALSE(Store().IsItemActive(crown, StoreCategoryType::Unknown));
    EXPECT_TRUE(Store().IsItemActive(crown, StoreCategoryType::Hat));

    // Using an item with Unknown applies it as the chosen category's kind.
    const AbstractStoreItemConfig& ice = Item(StoreCategoryType::Skin, "skin_2");
    Store().UseItem(Store().StorePlayer(), ice, StoreCategoryType::Unknown);
    EXPECT_EQ(Data().storeData.GetStoreCategoryActiveItemId(StoreCategoryType::Skin), "skin_2");
    EXPECT_EQ(StorePlayerBody()->SkinnedMesh()->material(), StorePlayerBody()->Materials[2]);
    EXPECT_TRUE(Shown(Cell("skin_2")->bgSelected));
}

TEST_F(StoreScreenTest, ACategoryOutsideTheListIsAnError) {
    // The logic object is built directly on the running store, so a category that no tab offers
    // can be passed to it.
    StoreCustomLogic logic(&Store());
    const AbstractStoreItemConfig& gold = Item(StoreCategoryType::Skin, "skin_1");
    // The cast yields a number that stands for no category in the list. That has to throw and not
    // fall through to some other kind, whereas Unknown is accepted because it stands for the
    // chosen tab.
    EXPECT_THROW(logic.UseItem(Store().StorePlayer(), gold, static_cast<StoreCategoryType>(3), false),
                 std::out_of_range);
    EXPECT_NO_THROW(logic.UseItem(Store().StorePlayer(), gold, StoreCategoryType::Unknown, false));
}

TEST_F(StoreScreenTest, UnderMoneyAnAdvertForACharacterOnlyCounts) {
    Choose(StoreCategoryType::Character);
    const AbstractStoreItemConfig& tessoran = Item(StoreCategoryType::Character, "character_1");
    // Reports a watched advert without any press. The count is kept, but one advert neither opens
    // the character nor makes her active while characters are sold for money.
    Store().StoreItemAdWatched(tessoran);
    EXPECT_EQ(Data().storeData.GetStoreItemData("character_1").adsWatched, 1);
    EXPECT_EQ(Data().storeData.GetStoreCategoryActiveItemId(StoreCategoryType::Character), "character_0");
    int ads = 0;
    EXPECT_FALSE(Store().IsItemUnlocked(tessoran, ads, StoreCategoryType::Character));

    // Bought with money it opens and takes the middle of the carousel.
    SetMoney(500);
    StoreItem* cell = Cell("character_1");
    EXPECT_EQ(cell->cashPriceText->text(), "500");
    EXPECT_FALSE(Shown(cell->buyForTicketsButton));
    // The whole balance of exactly 500 is spent, so a price equal to the balance must be accepted.
    cell->SelectButton()->Press();
    EXPECT_FLOAT_EQ(Currency().GetCurrencyAmount(CurrencyID::Money), 0);
    EXPECT_TRUE(Store().IsItemUnlocked(tessoran, ads, StoreCategoryType::Character));
    EXPECT_EQ(Data().storeData.GetStoreCategoryActiveItemId(StoreCategoryType::Character), "character_1");
    // The purchase also moves the carousel: the item's number, 1, is the character's index there.
    EXPECT_EQ(Carousel()->CurrentActiveIndex(), 1);
    EXPECT_EQ(StorePlayerBody(), Carousel()->GetCurrentCharacter());
    EXPECT_EQ(StorePlayerBody()->CharacterType, Character::Tessoran);
}

// Boots with strategy 2, under which characters cost tickets, and opens their tab so that Cell can
// find them.
class TicketsStoreTest : public StoreTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Boot(2));
        ASSERT_NO_FATAL_FAILURE(EnterStore());
        Choose(StoreCategoryType::Character);
    }
};

TEST_F(TicketsStoreTest, ACharacterCostsTicketsAndIsBoughtWithThem) {
    EXPECT_TRUE(Screen()->TicketsText->gameObject()->activeSelf());
    EXPECT_TRUE(Screen()->TicketsCounter->activeSelf());
    StoreItem* cell = Cell("character_2"); // 4 tickets
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->ticketsPriceText->text(), "4");
    EXPECT_TRUE(Shown(cell->buyForTicketsButton));
    EXPECT_FALSE(Shown(cell->buyAdBtn));
    EXPECT_FALSE(Shown(cell->buyCashBtn));
    // No tickets are held yet, so the cell is off and its ticket picture is faded to the alpha for
    // things out of reach.
    EXPECT_FALSE(cell->SelectButton()->interactable());
    EXPECT_FLOAT_EQ(cell->ticketsBuyImage->color().a, StoreItem::UnaffordableAlpha);

    Screen()->extraTicketsButton->Press();
    // One press gives 2 of the 4 tickets needed. The second makes exactly 4, which is enough. The
    // cell follows each press without a refresh by the test.
    EXPECT_FALSE(cell->SelectButton()->interactable());
    Screen()->extraTicketsButton->Press();
    EXPECT_TRUE(cell->SelectButton()->interactable());
    EXPECT_FLOAT_EQ(cell->ticketsBuyImage->color().a, 1);

    // Any charge in money would change this balance, so it shows that tickets alone paid.
    SetMoney(123);
    int moneyEvents = 0;
    // The handler refers to moneyEvents, so the connection is declared after the counter and is
    // destroyed before it.
    engine::ScopedConnection listen = Currency().CurrencyAdded().Connect(
        [&](CurrencyID id) { moneyEvents += id == CurrencyID::Money ? 1 : 0; });
    cell->SelectButton()->Press();
    EXPECT_FLOAT_EQ(Currency().GetCurrencyAmount(CurrencyID::Tickets), 0);
    EXPECT_FLOAT_EQ(Currency().GetCurrencyAmount(CurrencyID::Money), 123);
    EXPECT_EQ(moneyEvents, 1); // the money price of 0 is still taken, with its event
    EXPECT_TRUE(Data().storeData.GetStoreItemData("character_2").isBoughtWithTickets);
    EXPECT_EQ(Data().storeData.GetStoreCategoryActiveItemId(StoreCategoryType::Character), "character_2");
    EXPECT_FALSE(Shown(cell->buyForTicketsButton));
    EXPECT_EQ(StorePlayerBody()->CharacterType, Character::Dorvillo);
}

TEST_F(TicketsStoreTest, TheStartingCharacterStaysOpenAndIsWornAgainWithoutAnAdvert) {
    StoreItem* first = Cell("character_0");
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(Shown(first->buyForTicketsButton));
    EXPECT_FALSE(Shown(first->buyAdBtn));
    EXPECT_FALSE(Shown(first->buyCashBtn));

    // Two presses give the 4 tickets that character_2 costs. Someone else has to be active before
    // going back to the first character can mean anything.
    Screen()->extraTicketsButton->Press();
    Screen()->extraTicketsButton->Press();
    Cell("character_2")->SelectButton()->Press();
    ASSERT_EQ(Data().storeData.GetStoreCategoryActiveItemId(StoreCategoryType::Character), "character_2");

    // If the press below asked for an advert, it would be skipped, shown would count it and the
    // character would not become active.
    SkipEveryRewardedAdvert();
    first->SelectButton()->Press();
    EXPECT_EQ(skipped->shown, 0);
    EXPECT_EQ(Data().storeData.GetStoreCategoryActiveItemId(StoreCategoryType::Character), "character_0");
    EXPECT_EQ(StorePlayerBody()->CharacterType, Character::Plomvart);
}

// Boots with strategy 3, under which characters cost adverts, and opens their tab.
class RewardsStoreTest : public StoreTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Boot(3));
        ASSERT_NO_FATAL_FAILURE(EnterStore());
        Choose(StoreCategoryType::Character);
    }
};

TEST_F(RewardsStoreTest, ACharacterOpensWithItsThirdCompletedAdvert) {
    // The ticket display has no use under this strategy, so both its text and its counter are
    // hidden.
    EXPECT_FALSE(Screen()->TicketsText->gameObject()->activeSelf());
    EXPECT_FALSE(Screen()->TicketsCounter->activeSelf());
    StoreItem* cell = Cell("character_3");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->adPriceText->text(), "0/3");
    EXPECT_TRUE(Shown(cell->buyAdBtn));

    SkipEveryRewardedAdvert();
    cell->SelectButton()->Press();
    EXPECT_EQ(skipped->shown, 1);
    EXPECT_EQ(cell->adPriceText->text(), "0/3");

    CompleteEveryRewardedAdvert();
    // The skipped advert left the count at 0, so these two presses make 2/3 and he is still
    // closed.
    cell->SelectButton()->Press();
    cell->SelectButton()->Press();
    EXPECT_EQ(cell->adPriceText->text(), "2/3");
    EXPECT_EQ(Data().storeData.GetStoreCategoryActiveItemId(StoreCategoryType::Character), "character_0");
    cell->SelectButton()->Press();
    EXPECT_EQ(Data().storeData.GetStoreCategoryActiveItemId(StoreCategoryType::Character), "character_3");
    EXPECT_FALSE(Shown(cell->buyAdBtn));
    // Opening him brings him to the middle as well, at the index that matches the number in
    // character_3.
    EXPECT_EQ(Carousel()->CurrentActiveIndex(), 3);
    EXPECT_EQ(StorePlayerBody()->CharacterType, Character::Dog);
    // Nothing was charged.
    EXPECT_FLOAT_EQ(Currency().GetCurrencyAmount(CurrencyID::Money), 0);
}

TEST_F(TicketsStoreTest, DraggingToALockedCharacterInAnotherTabOpensNothing) {
    Choose(StoreCategoryType::Hat);
    // The drag is made in the Hats tab, where it can touch the hat selection as well, so the id is
    // kept for comparison.
    const std::string hat = Data().storeData.GetStoreCategoryActiveItemId(StoreCategoryType::Hat);
    engine::PointerEventData drag;
    // A step to the left from index 0 wraps round to the last of the six characters, index 5.
    drag.delta = {-12, 0};
    Screen()->ScrollArea->OnEndDrag(drag);
    game->host().AdvanceSeconds(1);
    EXPECT_EQ(Carousel()->CurrentActiveIndex(), 5);
    // Morkest costs tickets: he shows in the middle but neither opens nor becomes active.
    int ads = 0;
    EXPECT_FALSE(Store().IsItemUnlocked(Item(StoreCategoryType::Character, "character_5"), ads,
                                        StoreCategoryType::Character));
    EXPECT_EQ(Data().storeData.GetStoreCategoryActiveItemId(StoreCategoryType::Character), "character_0");
    EXPECT_EQ(Data().storeData.GetStoreCategoryActiveItemId(StoreCategoryType::Hat), hat);
    EXPECT_EQ(StorePlayerBody()->CharacterType, Character::Plomvart);
}

TEST(InterstitialStartAnnounceViewTest, EachPhraseChangeReplacesTheValueShownBefore) {
    // No game is booted: a bare host is enough for one object and its view.
    engine::TestHost host;
    auto* go = engine::GameObject::Create("Announce");
    auto* view = go->AddComponent<InterstitialStartAnnounceView>();
    view->GeneralText = engine::GameObject::Create("Text", go->transform())->AddComponent<engine::Text>();
    view->GeneralText->SetText("Ad in {Value}s, {Value}s left");
    // Both places that hold {Value} are filled, and the placeholder is then gone from the text.
    // The next call must look for "3" instead.
    view->ChangePhraseOn("3");
    EXPECT_EQ(view->GeneralText->text(), "Ad in 3s, 3s left");
    view->ChangePhraseOn("2");
    EXPECT_EQ(view->GeneralText->text(), "Ad in 2s, 2s left");
    // PhraseToChange holds the text that the next change will replace, so after "3" and "2" it is
    // "2".
    EXPECT_EQ(view->PhraseToChange, "2");

    view->ProgressImage = go->AddComponent<engine::Image>();
    view->ChangeProgressViewOn(0.25f);
    EXPECT_FLOAT_EQ(view->ProgressImage->fillAmount(), 0.25f);
    view->Hide();
    // Hide and Show switch the view's own object, so its text and picture go with it.
    EXPECT_FALSE(go->activeSelf());
    view->Show();
    EXPECT_TRUE(go->activeSelf());
}

TEST_F(StoreScreenTest, TheExtraMoneyAndAnAdvertPricedItemAskForTheirOwnAdverts) {
    auto network = std::make_shared<boosters_test::ScriptedRewarded>();
    // The network notes each request and completes none, so asking can be counted with no reward
    // mixed in.
    network->completes = false;
    auto* ads = Ostrel::OstrelToolKit::Instance().adManager();
    // SetImplementation takes all three systems together. The interstitial and banner ones are
    // handed back as they were, and only the rewarded one is replaced.
    ads->SetImplementation(ads->InterstitialSystem(), network, ads->BannerSystem());
    Screen()->extraMoneyButton->Press();
    EXPECT_EQ(network->CountMentioning("store_extra_money"), 1);

    Choose(StoreCategoryType::Hat);
    Item(StoreCategoryType::Hat, "hat_5").cost = 0;
    Item(StoreCategoryType::Hat, "hat_5").adsRequired = 3;
    Screen()->UpdateItems();
    Cell("hat_5")->SelectButton()->Press();
    EXPECT_EQ(network->CountMentioning("store_item_step"), 1);
    // Two requests in all: each press asked once, under its own name and not also under the
    // other's.
    EXPECT_EQ(network->placements.size(), 2u);
    EXPECT_EQ(Data().storeData.GetStoreItemData("hat_5").adsWatched, 0);
}

TEST_F(StoreScreenTest, ChoosingATabPutsTheListBackAtTheTop) {
    auto* list = Screen()->itemsHolder.get();
    ASSERT_NE(list, nullptr);
    // Scrolls the list away from the top, changing y alone, so that there is something for the tab
    // to put back.
    list->SetAnchoredPosition({list->anchoredPosition().x, 480});
    // The tab that is open cannot be chosen again, so the other of these two is taken, whichever
    // one the store opened on.
    Choose(Screen()->CurrentCategory == StoreCategoryType::Hat ? StoreCategoryType::Skin
                                                               : StoreCategoryType::Hat);
    EXPECT_FLOAT_EQ(list->anchoredPosition().y, 0);
}

namespace {
// Five by five points over the whole of a control's screen rectangle, edges included.
std::vector<engine::Vector2> GridOver(engine::Component* control) {
    // The control must lie on a RectTransform. The cast gives null for a plain Transform, and the
    // rectangle is read through it at once.
    const engine::Rect rect = dynamic_cast<engine::RectTransform*>(control->transform())->GetScreenRect();
    std::vector<engine::Vector2> points;
    // The factors are 0.02, 0.26, 0.5, 0.74 and 0.98 along each side, so the outer points lie just
    // inside the edge. Points go row by row: 0 is the corner at the rectangle's x and y, 12 is the
    // centre and 24 the opposite corner.
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 5; ++column)
            points.push_back({rect.x + rect.width * (0.02f + 0.24f * static_cast<float>(column)),
                              rect.y + rect.height * (0.02f + 0.24f * static_cast<float>(row))});
    return points;
}

// The setting belongs to Application and not to one game, so the tests that go offline switch it
// back before they end.
void SetOnline(bool online) {
    engine::Application::SetInternetReachability(
        online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
               : engine::NetworkReachability::NotReachable);
}
} // namespace

TEST_F(RewardsStoreTest, OfflineNoTapAnywhereOnAnAdvertPricedCellStartsAnAdvert) {
    auto network = std::make_shared<boosters_test::ScriptedRewarded>();
    ASSERT_NO_FATAL_FAILURE(boosters_test::UseRewardedNetwork(network));
    SetOnline(false);
    // The change is noticed by polling, so the clock has to pass the next poll before the first
    // tap. Earlier taps would meet a game that still thinks it is online.
    game->host().AdvanceSeconds(1.1); // the tracker's next poll
    engine::TestPointer finger(game->host());

    const struct {
        StoreCategoryType category;
        std::string id;
    } cells[] = {{StoreCategoryType::Character, "character_3"}, {StoreCategoryType::Hat, "hat_5"}};
    for (const auto& c : cells) {
        SCOPED_TRACE(c.id);
        Choose(c.category);
        // The character costs adverts through the strategy. The hat is given the same price by
        // hand, and the refresh comes after the tab is chosen, when the hat's cell exists.
        if (c.category == StoreCategoryType::Hat) {
            Item(StoreCategoryType::Hat, "hat_5").cost = 0;
            Item(StoreCategoryType::Hat, "hat_5").adsRequired = 3;
            Screen()->UpdateItems();
        }
        // Read afresh for each category before tapping, since the two have separate active ids.
        const std::string active = Data().storeData.GetStoreCategoryActiveItemId(c.category);
        StoreItem* cell = Cell(c.id);
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(Shown(cell->buyAdBtn));
        // 25 taps spread over the cell, so a part of it that took taps by itself would be found as
        // well as the cell's own button.
        for (const engine::Vector2& point : GridOver(cell))
            finger.Tap(point);
        // No request reached the network at all, which says more than that no advert was
        // completed.
        EXPECT_TRUE(network->placements.empty());
        EXPECT_EQ(Data().storeData.GetStoreItemData(c.id).adsWatched, 0);
        EXPECT_EQ(Data().storeData.GetStoreCategoryActiveItemId(c.category), active);
    }

    // Back online the same cell takes a tap again.
    SetOnline(true);
    game->host().AdvanceSeconds(1.1);
    // The Hats tab is still open from the last round, and point 12 is the centre of the cell.
    finger.Tap(GridOver(Cell("hat_5"))[12]);
    EXPECT_EQ(network->CountMentioning("store_item_step"), 1);
    // This network was left to complete its adverts, so the tap counts one. It also proves that
    // the taps before would have worked if they had been let through.
    EXPECT_EQ(Data().storeData.GetStoreItemData("hat_5").adsWatched, 1);
}

TEST_F(StoreScreenTest, OfflineOpenAndMoneyPricedCellsStillTakeATapAnywhere) {
    SetOnline(false);
    game->host().AdvanceSeconds(1.1);
    engine::TestPointer finger(game->host());
    Choose(StoreCategoryType::Hat);
    SetMoney(5000);

    // A corner of a money-priced hat buys and wears it.
    StoreItem* cowboy = Cell("hat_4");
    ASSERT_TRUE(Shown(cowboy->buyCashBtn));
    // The first grid point lies 2% in from one corner, away from the middle of the cell, and must
    // still count as a press on it.
    finger.Tap(GridOver(cowboy).front());
    EXPECT_EQ(Data().storeData.GetStoreCategoryActiveItemId(StoreCategoryType::Hat), "hat_4");
    EXPECT_FLOAT_EQ(Currency().GetCurrencyAmount(CurrencyID::Money), 5000 - 800);

    // The far corner of an open one wears it again.
    finger.Tap(GridOver(Cell("hat_0")).back());
    // The last grid point is the opposite corner. The empty hat is open from the start, so the tap
    // wears it and needs neither money nor an advert.
    EXPECT_EQ(Data().storeData.GetStoreCategoryActiveItemId(StoreCategoryType::Hat), "hat_0");
    SetOnline(true);
}
