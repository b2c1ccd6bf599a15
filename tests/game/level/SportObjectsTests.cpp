/*
 * Boots the real game into its level and checks what buying a sport object changes: the object
 * index, the money, the analytics records, the cards, the tutorial and what the characters hold. A
 * purchase goes in through the service, a card's button, a finger tap or the testers' button, and
 * its results are read back from the shared services and the character modules. What ties these
 * together is currObjectIndex in the player data, which points into the configured object list;
 * the object one past it is the one that can be bought.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Scripts/Configs/MainGameConfig.h"
#include "Scripts/Global/GlobalVariables.h"
#include "Scripts/Helpers/ConvertHelper.h"
#include "Scripts/Player/Bots/PlayerAIValues.h"
#include "Scripts/Player/Modules/PlayerItems.h"
#include "Scripts/Player/PlayerController.h"
#include "Scripts/Player/PlayerReferences.h"
#include "Scripts/Player/PlayerSportObject.h"
#include "Scripts/UI/Misc/DebugBuySportObject.h"
#include "Scripts/UI/Screens/InGameScreen/SportObjectItem.h"
#include "Scripts/UI/Screens/InGameScreen/SportObjectsList.h"
#include "engine/FindObjects.h"
#include "engine/GameObject.h"
#include "engine/Input/TestPointer.h"
#include "engine/Json.h"
#include "engine/PlayerPrefs.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "game/level/LevelTestSupport.h"
#include "sdk/Common/SdkEventLog.h"

namespace {
// List order is purchase order: currObjectIndex indexes this list, so on a fresh level with index
// 0, Objects()[1] is the next purchase and Objects()[2] is one too far.
const std::vector<PlayerSportObjectConfig>& Objects() {
    return AllServices::Container()
        .Single<StaticDataService>()
        ->MainGameConfig()
        .playersConfig.playerItemConfigs;
}
const PlayerSportObjectConfig* HeldBy(PlayerController* character) {
    return character->Modules().Single<PlayerItems>()->ActiveSportObjectConfig();
}
bool Cheers(PlayerController* character) {
    // std::all_of is true for an empty range, so without the emptiness check a character with no
    // confetti at all would count as cheering.
    const auto& confetti = character->PlayerReferences()->confettiVfx;
    return !confetti.empty() && std::all_of(confetti.begin(), confetti.end(),
                                            [](const auto& particles) { return particles->isPlaying(); });
}
} // namespace

TEST_F(LevelTest, BuyingTheNextObjectCompletesTheLevelForAnalytics) {
    Currency().AddCurrency(CurrencyID::Money, 100);
    int changed = 0;
    auto connection = SportObjects().sportObjectChanged.Connect([&] { ++changed; });
    // Loading the level has already sent a start, so the purchase must add one to this count,
    // while finishes are counted from zero.
    const int startsBefore = game.CountRecords("level_start");

    ASSERT_TRUE(SportObjects().BuyNewSportObject(false, Objects()[1]));
    // The lambda refers to a local counter and the service outlives this test body, so the
    // connection is cut before the counter goes away.
    connection.Disconnect();
    EXPECT_EQ(Data().playerSportObjectsData.currObjectIndex, 1);
    EXPECT_EQ(changed, 1);
    EXPECT_FLOAT_EQ(Currency().GetCurrencyAmount(CurrencyID::Money), 100 - Objects()[1].price);
    EXPECT_EQ(game.CountRecords("level_finish"), 1);
    EXPECT_EQ(game.CountRecords("level_start"), startsBefore + 1);
    EXPECT_TRUE(SportObjects().isTrackedRemote);
}

TEST_F(LevelTest, PurchasesSendTheLevelEventsAndNoMilestones) {
    // BuyNextSportObjects pays for every second purchase with the advert, and a card hides its
    // advert button until Introduce is completed. The tutorial is marked first and the screen
    // reopened after it, so the new cards are set up with that button available.
    Data().tutorialsData.completedTutorials.push_back(TutorialType::Introduce);
    ReopenScreen();
    game.host().AdvanceSeconds(1);
    const int startsBefore = game.CountRecords("level_start");
    // Up to object 5: past the first two milestone levels, with money and with the advert.
    const int purchases = 5;
    // A failed ASSERT in a helper only returns from the helper; this wrapper ends the test as
    // well, so the counts below are not judged after a broken run.
    ASSERT_NO_FATAL_FAILURE(BuyNextSportObjects(purchases));
    EXPECT_EQ(game.CountRecords("level_finish"), purchases);
    EXPECT_EQ(game.CountRecords("level_start"), startsBefore + purchases);
    EXPECT_EQ(game.CountRecords("af_level_achieved"), 0);
    for (const char* key : {"3_LEVELS_COMPLETED", "5_LEVELS_COMPLETED"})
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(key)) << key;
}

// Over a session every purchase closes the level it ends with that level's own numbers and
// opens the next one: the starts count 1, 2, 3, ... and each level number comes once.
TEST_F(LevelTest, EachPurchaseSendsTheLevelsItEndsAndStartsWithTheirOwnNumbers) {
    Data().tutorialsData.completedTutorials.push_back(TutorialType::Introduce);
    ReopenScreen();
    game.host().AdvanceSeconds(1);
    const int purchases = 4;
    ASSERT_NO_FATAL_FAILURE(BuyNextSportObjects(purchases));

    // What the attribution service received, in order: the first level's start on loading,
    // then a finish and a start per purchase.
    std::vector<engine::Json> sent;
    for (const auto& call : sdk::SdkEventLog::ReadAll("AppsFlyer", "SendEvent")) {
        const std::string name = call["args"]["eventName"];
        if (name == "level_start" || name == "level_finish")
            sent.push_back(call["args"]);
    }
    const auto text = [](int n) { return std::to_string(n); };
    const auto start = [&](int level, int count, int previous) {
        return engine::Json{{"eventName", "level_start"},
                            {"values",
                             {{"level_number", text(level)},
                              {"level_name", text(level) + "_level_Regular"},
                              {"level_count", text(count)},
                              {"level_type", "Regular"},
                              {"level_cycle_number", "0"},
                              {"level_index", text(level)},
                              {"level_previous_number", text(previous)}}}};
    };
    // One start from loading and two events per purchase: with 4 purchases that is 9. The size is
    // asserted because the loop below indexes up to sent[8].
    ASSERT_EQ(sent.size(), 1u + 2u * purchases);
    EXPECT_EQ(sent[0], start(1, 1, 1)); // nothing stored before counts as level 1
    for (int level = 1; level <= purchases; ++level) {
        SCOPED_TRACE(level);
        // Level n finishes at index 2n - 1 and level n + 1 starts at 2n. For level 3 the finish is
        // sent[5] and the start of level 4 is sent[6].
        const engine::Json& finish = sent[static_cast<std::size_t>(2 * level - 1)];
        ASSERT_EQ(finish["eventName"], "level_finish");
        // A copy, because level_time depends on the run: it is checked for digits only, then
        // erased so that everything else can be compared exactly, with no extra field allowed.
        engine::Json values = finish["values"];
        const std::string time = values["level_time"];
        EXPECT_FALSE(time.empty());
        EXPECT_EQ(time.find_first_not_of("0123456789"), std::string::npos) << time;
        values.erase("level_time");
        EXPECT_EQ(values, (engine::Json{{"level_number", text(level)},
                                        {"level_name", text(level) + "_level_Regular"},
                                        {"level_count", text(level)},
                                        {"level_type", "Regular"},
                                        {"level_cycle_number", "0"},
                                        {"level_index", text(level)},
                                        {"result", "Win"}}));
        EXPECT_EQ(sent[static_cast<std::size_t>(2 * level)], start(level + 1, level + 1, level));
    }
}

TEST_F(LevelTest, PurchasesThatAreNotTheNextObjectOrUnpaidAreRefused) {
    // Too little money.
    EXPECT_FALSE(SportObjects().BuyNewSportObject(false, Objects()[1]));
    EXPECT_EQ(Data().playerSportObjectsData.currObjectIndex, 0);

    Currency().AddCurrency(CurrencyID::Money, 10000);
    // Not the next object: the one lifted now, one further on.
    EXPECT_FALSE(SportObjects().BuyNewSportObject(false, Objects()[0]));
    EXPECT_FALSE(SportObjects().BuyNewSportObject(true, Objects()[2]));
    EXPECT_EQ(Data().playerSportObjectsData.currObjectIndex, 0);
    EXPECT_FLOAT_EQ(Currency().GetCurrencyAmount(CurrencyID::Money), 10000);

    // A rewarded completion that arrives twice buys one object.
    ASSERT_TRUE(SportObjects().BuyNewSportObject(true, Objects()[1]));
    // The first call moved the index to 1, so Objects()[1] is now the current object and no longer
    // the next one, and the repeat is refused.
    EXPECT_FALSE(SportObjects().BuyNewSportObject(true, Objects()[1]));
    EXPECT_EQ(Data().playerSportObjectsData.currObjectIndex, 1);
    EXPECT_FLOAT_EQ(Currency().GetCurrencyAmount(CurrencyID::Money), 10000);

    // Past the last object there is nothing to buy.
    Data().playerSportObjectsData.currObjectIndex = static_cast<int>(Objects().size()) - 1;
    EXPECT_EQ(SportObjects().NextSportObject(), nullptr);
    EXPECT_FALSE(SportObjects().BuyNewSportObject(false, Objects().back()));
    EXPECT_EQ(Data().playerSportObjectsData.currObjectIndex, static_cast<int>(Objects().size()) - 1);
    EXPECT_EQ(SportObjects().GetCurrentSportObjects().size(), 1u);
}

TEST_F(LevelTest, StaleCardBuysNothingAndLeavesTheTutorialWhereItIs) {
    Currency().AddCurrency(CurrencyID::Money, 10000);
    auto cards = Screen()->sportObjectsList->SpawnedItems();
    ASSERT_GE(cards.size(), 2u);
    // A copy by value, as the first purchase changes what the cards show; it goes on describing
    // object 1 when the second press arrives.
    const PlayerSportObjectConfig stale = cards[1]->Config();
    Screen()->sportObjectsList->OnBuyButtonPressed(false, stale);
    ASSERT_EQ(Data().playerSportObjectsData.currObjectIndex, 1);
    // Read after the first purchase, which may itself move the tutorial; only the repeated press
    // has to leave the step alone.
    const int step = Tutorials().CurrentTutorialStep();
    Screen()->sportObjectsList->OnBuyButtonPressed(false, stale);
    EXPECT_EQ(Data().playerSportObjectsData.currObjectIndex, 1);
    EXPECT_EQ(Tutorials().CurrentTutorialStep(), step);
}

TEST_F(LevelTest, CardsShowTheirRoleAndGateTheirButtons) {
    const auto& cards = Screen()->sportObjectsList->SpawnedItems();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_TRUE(cards[0]->activeObj->activeSelf());
    EXPECT_FALSE(cards[0]->buyObj->activeSelf());
    EXPECT_TRUE(cards[1]->buyObj->activeSelf());
    EXPECT_TRUE(cards[2]->nextObj->activeSelf());
    EXPECT_FALSE(cards[2]->strengthAmountText->gameObject()->activeSelf());
    // No advert button before the Introduce tutorial is completed, no money button without money.
    EXPECT_FALSE(cards[1]->buyAdButton->gameObject()->activeSelf());
    EXPECT_FALSE(cards[1]->buyMoneyButton->interactable());

    // Money exactly equal to the price is enough, and the button follows within the AddCurrency
    // call, with no step of the host in between.
    Currency().AddCurrency(CurrencyID::Money, Objects()[1].price);
    EXPECT_TRUE(cards[1]->buyMoneyButton->interactable());
    EXPECT_TRUE(cards[1]->IsShaking());
}

TEST_F(LevelTest, AtTheFirstTutorialsUpgradeStepNoCardIsBoughtWithMoney) {
    const auto& cards = Screen()->sportObjectsList->SpawnedItems();
    ASSERT_EQ(cards.size(), 3u);
    for (int step = 0; step < 3; ++step)
        Tutorials().MoveToNextStep(false);
    ASSERT_TRUE(Tutorials().IsStepAndType(TutorialType::Introduce, 3));
    Currency().AddCurrency(CurrencyID::Money, Objects()[1].price);
    // The money covers the price, so it is the tutorial step alone that keeps the button off and
    // the card still.
    EXPECT_FALSE(cards[1]->buyMoneyButton->interactable());
    EXPECT_FALSE(cards[1]->IsShaking());
    Tutorials().MoveToNextStep(false);
    // Adding zero leaves the amount as it was but makes the card look at its button again, now
    // that the tutorial is past the step.
    Currency().AddCurrency(CurrencyID::Money, 0);
    EXPECT_TRUE(cards[1]->buyMoneyButton->interactable());
}

TEST_F(LevelTest, AffordableCardShakesAPartOfEveryCycleAndStopsWhenMoneyRunsShort) {
    const auto& cards = Screen()->sportObjectsList->SpawnedItems();
    ASSERT_GE(cards.size(), 2u);
    SportObjectItem* card = cards[1].get();
    Currency().AddCurrency(CurrencyID::Money, Objects()[1].price);
    ASSERT_TRUE(card->IsShaking());
    game.host().AdvanceSeconds(1.2);
    EXPECT_TRUE(card->IsShaking());
    game.host().AdvanceSeconds(0.2); // a new cycle has begun
    EXPECT_TRUE(card->IsShaking());
    Currency().AddCurrency(CurrencyID::Money, -Objects()[1].price);
    // Waits as long as the 1.2 and 0.2 seconds above together, so a shake already under way has
    // time to end; an immediate stop is not required.
    game.host().AdvanceSeconds(1.4);
    EXPECT_FALSE(card->IsShaking());
}

TEST_F(LevelTest, APurchasePutsTheNextObjectInHandAndEveryCharacterCheers) {
    PlayerController* local = Level()->LocalPlayer();
    const auto& characters = Level()->PlayerControllers();
    ASSERT_GT(characters.size(), 1u);
    for (const auto& character : characters)
        ASSERT_FALSE(Cheers(character.get()));

    Currency().AddCurrency(CurrencyID::Money, Objects()[1].price);
    const auto& cards = Screen()->sportObjectsList->SpawnedItems();
    ASSERT_GE(cards.size(), 2u);
    cards[1]->buyMoneyButton->Press();
    ASSERT_EQ(Data().playerSportObjectsData.currObjectIndex, 1);

    ASSERT_NE(HeldBy(local), nullptr);
    EXPECT_EQ(*HeldBy(local), Objects()[1]);
    auto& copies = local->Modules().Single<PlayerItems>()->CurrentItems();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0]->gameObject()->name(), Objects()[1].playerSportObjectPrefab);
    // The player's lift is the object's mass income times the global modifier, turned into height;
    // the bots below are measured from the same income without that modifier.
    EXPECT_FLOAT_EQ(local->GetHeightIncreaseAmount(),
                    ConvertHelper::MassToHeight(Objects()[1].massIncome * GlobalVariables::massModifier()));
    for (const auto& character : characters) {
        EXPECT_TRUE(Cheers(character.get())) << character->UserData().userName;
        if (!character->IsBot())
            continue;
        // A bot keeps its own object and lifts after the player's new one.
        EXPECT_EQ(*HeldBy(character.get()), character->PlayerAIValues()->sportObjectConfig);
        const float lift = character->GetHeightIncreaseAmount();
        const float base = ConvertHelper::MassToHeight(Objects()[1].massIncome);
        // A bot lifts between 1.1 and 1.3 times the base, with a 0.1 percent margin for float
        // rounding: a base of 10 allows 10.989 to 13.013.
        EXPECT_GE(lift, base * 1.1f * 0.999f);
        EXPECT_LE(lift, base * 1.3f * 1.001f);
    }
}

TEST_F(LevelTest, ACharacterThatIsGoneNoLongerFollowsPurchases) {
    const std::size_t listeners = SportObjects().sportObjectChanged.Count();
    PlayerController* bot = nullptr;
    for (const auto& character : Level()->PlayerControllers())
        if (character->IsBot())
            bot = character.get();
    ASSERT_NE(bot, nullptr);
    engine::Object::Destroy(bot->gameObject());
    // Destruction takes effect by the next step, and only then is the listener count expected to
    // be one lower.
    game.host().Step();
    EXPECT_EQ(SportObjects().sportObjectChanged.Count(), listeners - 1);

    ASSERT_TRUE(SportObjects().BuyNewSportObject(true, Objects()[1]));
    game.host().Step();
    EXPECT_EQ(*HeldBy(Level()->LocalPlayer()), Objects()[1]);
}

TEST_F(LevelTest, TheTestersButtonGivesTheNextObjectForFree) {
    // The argument makes the search include inactive objects; the button sits under an inactive
    // parent, which is switched on further down before a press counts.
    auto* debug = engine::FindObjectOfType<DebugBuySportObject>(true);
    ASSERT_NE(debug, nullptr);
    auto* button = debug->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    // Players never see it.
    EXPECT_FALSE(debug->gameObject()->activeInHierarchy());
    button->Press();
    EXPECT_EQ(Data().playerSportObjectsData.currObjectIndex, 0);

    debug->transform()->parent()->gameObject()->SetActive(true);
    game.host().Step();
    button->Press();
    EXPECT_EQ(Data().playerSportObjectsData.currObjectIndex, 1);
    EXPECT_EQ(Currency().GetCurrencyAmount(CurrencyID::Money), 0);
    EXPECT_EQ(*HeldBy(Level()->LocalPlayer()), Objects()[1]);

    // With nothing after the current object it does nothing.
    const int last = static_cast<int>(Objects().size()) - 1;
    Data().playerSportObjectsData.currObjectIndex = last;
    button->Press();
    EXPECT_EQ(Data().playerSportObjectsData.currObjectIndex, last);
}
