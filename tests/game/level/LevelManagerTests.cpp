/*
 * Calls the running level directly, or through simulated presses and adverts, and checks what it
 * does to the wallet, the screen, the saved game and the characters. Sales turn mass into money
 * and ticket parts add up to whole tickets. Both are shown by flying icons and labels that lag
 * behind the call, so many tests advance the clock by set spans and look at each stage, and
 * changing an animation's length can break them. Two fixtures put remote values in place before
 * the level's own setup runs, since these decide how tickets and interstitials behave.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Modules/Utils/FloatToUiExtension.h"
#include "OstrelToolKit/Runtime/Core/RemoteConfigs/RemoteConfigValues.h"
#include "Scripts/Configs/MainGameConfig.h"
#include "Scripts/Infrastructure/States/StoreState.h"
#include "Scripts/MyServices/Rewards/FloatingReward.h"
#include "Scripts/Player/Modules/AbstractPlayerHeight.h"
#include "Scripts/Player/PlayerController.h"
#include "Scripts/UI/Screens/StoreScreen/StoreScreen.h"
#include "engine/DataFiles.h"
#include "engine/FindObjects.h"
#include "engine/GameObject.h"
#include "engine/Input/TestPointer.h"
#include "engine/Json.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/RenderSettings.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "game/ads/AdsTestSupport.h"
#include "game/level/LevelTestSupport.h"
#include "sdk/Analytics/GameAnalytics.h"

namespace {
// Asks for the module by its abstract type, so it serves the other characters as well as the local
// player. The player must not be null.
AbstractPlayerHeight* HeightOf(PlayerController* player) {
    return player->Modules().Single<AbstractPlayerHeight>();
}
} // namespace

// The fraction of a unit is dropped, so 12.5 pays 12, and the advert triples the sale: 1234 * 3 =
// 3702. The wallet is not emptied between cases, so each one measures from its own starting
// amount.
TEST_F(LevelTest, ASaleFliesItsMoneyToTheLabelAndPaysItOnceInWholeUnits) {
    const struct {
        float mass;
        bool withAd;
        float paid;
    } cases[] = {{12.5f, false, 12}, {1234, false, 1234}, {1234, true, 3702}};
    StaticData().MainGameConfig().rewardedButtonConfig.SetRewardedLevelIndex(1); // the x3 offer
    // Checks the multiplier itself, so that a changed configuration fails here and not as a
    // puzzling sum below.
    ASSERT_EQ(StaticData().MainGameConfig().rewardedButtonConfig.GetButtonData().value, 3);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mass) + (c.withAd ? " with the advert" : ""));
        // A sale is ignored while the character shrinks, so the shrink of the previous case must
        // end first.
        ASSERT_TRUE(
            game.host().StepUntil([&] { return !HeightOf(Level()->LocalPlayer())->IsResetting(); }, 5));
        const float before = Currency().GetCurrencyAmount(CurrencyID::Money);
        // The refused second sale of the previous case leaves 10 mass behind. Without this reset
        // the next case would sell 1244 instead of 1234.
        Currency().ResetCurrencyAmount(CurrencyID::Mass);
        Currency().AddCurrency(CurrencyID::Mass, c.mass);
        Level()->ConvertPlayerMassToMoney(c.withAd);
        EXPECT_EQ(Currency().GetCurrencyAmount(CurrencyID::Mass), 0);
        EXPECT_TRUE(HeightOf(Level()->LocalPlayer())->IsResetting());
        // The money flies first: icons on screen, the wallet not yet paid.
        EXPECT_GT(engine::FindObjectsOfType<FloatingReward>().size(), 0u);
        EXPECT_FLOAT_EQ(Currency().GetCurrencyAmount(CurrencyID::Money), before);

        // A second sale while the character shrinks changes nothing, even with new mass.
        Currency().AddCurrency(CurrencyID::Mass, 10);
        Level()->ConvertPlayerMassToMoney(true);
        EXPECT_FLOAT_EQ(Currency().GetCurrencyAmount(CurrencyID::Mass), 10);

        std::vector<std::string> texts;
        // Steps frame by frame and notes the label only when it changes, so texts holds the
        // sequence of amounts shown. More than two entries means at least one amount between the
        // first and the last.
        for (int frame = 0; frame < 120; ++frame) {
            game.host().Step();
            const std::string& shown = Screen()->moneyText->text();
            if (texts.empty() || texts.back() != shown)
                texts.push_back(shown);
        }
        EXPECT_FLOAT_EQ(Currency().GetCurrencyAmount(CurrencyID::Money), before + c.paid);
        EXPECT_EQ(engine::FindObjectsOfType<FloatingReward>().size(), 0u);
        // The label counted up as the icons landed and ends on the wallet.
        EXPECT_GT(texts.size(), 2u);
        EXPECT_EQ(texts.back(), ToUiFormat(before + c.paid));
    }
}

// Guards the empty sale: with nothing to convert, neither the wallet nor the height of a character
// may change.
TEST_F(LevelTest, SaleWithoutMassChangesNothingAndShrinksNobody) {
    Level()->ConvertPlayerMassToMoney(false);
    EXPECT_EQ(Currency().GetCurrencyAmount(CurrencyID::Money), 0);
    for (const auto& player : Level()->PlayerControllers())
        EXPECT_FALSE(HeightOf(player.get())->IsResetting());
}

TEST_F(LevelTest, ASaleShrinksEveryCharacterAndMovesTheFirstTutorialPastItsSellStep) {
    // Brings the tutorial to step 1, which the sale below has to complete. More than one character
    // is required as well, or the loop would say nothing about those beside the local player.
    Tutorials().MoveToNextStep(false);
    ASSERT_TRUE(Tutorials().IsStepAndType(TutorialType::Introduce, 1));
    ASSERT_GT(Level()->PlayerControllers().size(), 1u);
    Currency().AddCurrency(CurrencyID::Mass, 5);
    Screen()->resetHeightButton->Press();
    EXPECT_TRUE(Tutorials().IsStepAndType(TutorialType::Introduce, 2));
    for (const auto& player : Level()->PlayerControllers())
        EXPECT_TRUE(HeightOf(player.get())->IsResetting());
}

// The screens close and the game pauses before a single frame passes, so the money icons never
// land. The sale must be paid in the save all the same.
TEST_F(LevelTest, SaleMoneyIsInTheWalletWhenTheLevelIsLeftAtOnce) {
    Currency().AddCurrency(CurrencyID::Mass, 50);
    Level()->ConvertPlayerMassToMoney(false);
    Screens().CloseAll();
    game.host().engine().SendPause(true);
    auto text = engine::DataFiles::ReadAllText("data.json");
    ASSERT_TRUE(text.has_value());
    // Starts at a value no sale gives, so a save without a money entry fails visibly.
    float saved = -1;
    const engine::Json savedGame = engine::Json::parse(*text);
    for (const auto& entity : savedGame["currencyData"]["currencyEntities"])
        if (entity["currencyID"] == static_cast<int>(CurrencyID::Money))
            saved = entity["amount"].get<float>();
    EXPECT_FLOAT_EQ(saved, 50);
    game.host().engine().SendPause(false);
}

TEST(LevelManagerTicketText, PartsOfATicket) {
    struct Case {
        float progress;
        const char* text;
    };
    const std::vector<Case> cases = {{0, "0/4"},     {0.1f, "0/4"}, {0.25f, "1/4"}, {0.3f, "0/4"},
                                     {0.5f, "2/4"},  {0.6f, "0/4"}, {0.75f, "3/4"}, {0.8f, "0/4"},
                                     {0.85f, "0/4"}, {0.9f, "4/4"}, {1.0f, "4/4"}};
    for (const auto& c : cases)
        EXPECT_EQ(LevelManager::TicketsText(c.progress), c.text) << c.progress;
}

TEST_F(LevelTest, FourTicketPartsFlyToTheCounterAndTheFourthFliesAWholeTicketAway) {
    // Counts just the flying rewards that carry the ticket icon, so money in flight would not
    // disturb the result. A reward without an image is passed over.
    auto ticketIcons = [] {
        int n = 0;
        for (auto* icon : engine::FindObjectsOfType<FloatingReward>())
            n += icon->image && icon->image->sprite() ==
                                    StaticData()
                                        .MainGameConfig()
                                        .uiGeneralConfig.rewardsConfig.GetRewardContent(RewardType::Tickets)
                                        ->icon;
        return n;
    };
    engine::GameObject* counter = Screen()->TicketsCounter.get();
    ASSERT_NE(counter, nullptr);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Level()->GetTicket(1);
        // The stages of one part, counted from the call: at 0.6 seconds the text has changed and
        // nothing flies, at 0.8 one icon is in the air, and at 1.4 it has landed.
        game.host().AdvanceSeconds(0.6);
        EXPECT_TRUE(counter->activeSelf());
        EXPECT_EQ(Screen()->ticketsText->text(), std::to_string(i + 1) + "/4");
        EXPECT_EQ(ticketIcons(), 0);
        // After the short pause a quarter ticket flies to the counter.
        game.host().AdvanceSeconds(0.2);
        EXPECT_EQ(ticketIcons(), 1);
        game.host().AdvanceSeconds(0.6);
        EXPECT_EQ(ticketIcons(), 0);
    }

    Level()->GetTicket(1);
    game.host().AdvanceSeconds(0.6);
    EXPECT_EQ(Screen()->ticketsText->text(), "4/4");
    game.host().AdvanceSeconds(0.2);
    EXPECT_EQ(ticketIcons(), 1);
    // The wallet has already exchanged the four quarters for one ticket while the icon is still
    // flying, so the flight is display only.
    EXPECT_EQ(Currency().GetCurrencyAmount(CurrencyID::GrabTicketProgress), 0);
    EXPECT_EQ(Currency().GetCurrencyAmount(CurrencyID::Tickets), 1);
    // The whole ticket leaves the counter, which hides, and flies on to the store button.
    game.host().AdvanceSeconds(0.75);
    EXPECT_FALSE(counter->activeSelf());
    EXPECT_EQ(ticketIcons(), 1);
    game.host().AdvanceSeconds(1);
    EXPECT_EQ(ticketIcons(), 0);
    // The landing of the whole ticket must not pay it again.
    EXPECT_EQ(Currency().GetCurrencyAmount(CurrencyID::Tickets), 1);

    // The next part shows the counter again from the start.
    Level()->GetTicket(1);
    game.host().AdvanceSeconds(0.6);
    EXPECT_TRUE(counter->activeSelf());
    EXPECT_EQ(Screen()->ticketsText->text(), "1/4");
}

// The level with characters opened by tickets, from the remote configuration.
class TicketsLevelTest : public LevelTest {
protected:
    // The constructor runs before SetUp, so the remote value is there when the level's setup
    // begins.
    TicketsLevelTest() {
        sdk::GameAnalytics::Script().remoteValues = std::map<std::string, std::string>{{"ad_and_shop", "2"}};
    }
};

TEST_F(TicketsLevelTest, TheCounterShowsOnANewScreenOnlyWhileAPartIsHeld) {
    engine::GameObject* counter = Screen()->TicketsCounter.get();
    ASSERT_NE(counter, nullptr);
    EXPECT_FALSE(counter->activeSelf());
    const struct {
        float progress;
        bool shown;
        const char* text;
    } cases[] = {{0.5f, true, "2/4"}, {0.25f, true, "1/4"}, {0, false, "0/4"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progress);
        // AddCurrency adds to what is held. Without the reset the second case would have 0.75
        // instead of 0.25.
        Currency().ResetCurrencyAmount(CurrencyID::GrabTicketProgress);
        Currency().AddCurrency(CurrencyID::GrabTicketProgress, c.progress);
        ReopenScreen();
        // The reopened screen has a counter of its own, so the pointer taken from the old one must
        // be replaced.
        counter = Screen()->TicketsCounter.get();
        EXPECT_EQ(counter->activeSelf(), c.shown);
        EXPECT_EQ(Screen()->ticketsText->text(), c.text);
        EXPECT_FLOAT_EQ(Screen()->ticketsProgressBar->value(), c.progress);
    }
}

// The same half ticket shows the counter under TicketsLevelTest, so it is the remote value and not
// the amount held that keeps it hidden here.
TEST_F(LevelTest, WithoutTicketsTheCounterStaysHiddenOnANewScreen) {
    Currency().AddCurrency(CurrencyID::GrabTicketProgress, 0.5f);
    ReopenScreen();
    EXPECT_FALSE(Screen()->TicketsCounter->activeSelf());
}

TEST_F(LevelTest, TicketPartsAlwaysAddAQuarterAndOverlapsNeverCountTwice) {
    // The argument matters only as zero or not: 0 adds nothing, and 5 adds the same quarter as 1.
    Level()->GetTicket(0);
    game.host().AdvanceSeconds(1);
    EXPECT_EQ(Currency().GetCurrencyAmount(CurrencyID::GrabTicketProgress), 0);

    Level()->GetTicket(5);
    game.host().AdvanceSeconds(1);
    EXPECT_FLOAT_EQ(Currency().GetCurrencyAmount(CurrencyID::GrabTicketProgress), 0.25f);

    // Four more parts at once: five quarters are one ticket and a quarter.
    for (int i = 0; i < 4; ++i)
        Level()->GetTicket(1);
    // The four calls came with no frame between them, so their animations overlap. With the
    // quarter already held the sum is 0.25 + 4 * 0.25 = 1.25, which leaves one ticket and 0.25.
    game.host().AdvanceSeconds(2);
    EXPECT_EQ(Currency().GetCurrencyAmount(CurrencyID::Tickets), 1);
    EXPECT_FLOAT_EQ(Currency().GetCurrencyAmount(CurrencyID::GrabTicketProgress), 0.25f);
}

TEST_F(LevelTest, SkyFollowsTheLocalPlayersHeight) {
    auto sky = engine::RenderSettings::skybox();
    ASSERT_NE(sky, nullptr);
    const auto& config = StaticData().MainGameConfig();
    // Updated by hand and compared with no step in between, so the height read next is the one the
    // sky was set from.
    Level()->UpdateSkybox();
    const float height = HeightOf(Level()->LocalPlayer())->CurrentHeight();
    // The place of the height within its bounds is carried over to the value bounds. Halfway up,
    // with values from 1 to 3, the exponent is 1 + 0.5 * 2 = 2.
    const float t = engine::Mathf::InverseLerp(config.skyboxPlayerHeightBounds.x,
                                               config.skyboxPlayerHeightBounds.y, height);
    EXPECT_FLOAT_EQ(sky->GetFloat("_Exponent"),
                    config.skyboxValueBounds.x +
                        t * (config.skyboxValueBounds.y - config.skyboxValueBounds.x));
}

TEST_F(LevelTest, CharactersAreNamedYouAndTheNicknamesInOrder) {
    const auto& players = Level()->PlayerControllers();
    ASSERT_GE(players.size(), 2u);
    EXPECT_EQ(players[0]->UserData().userName, "You");
    // One nickname is requested for each character, the local one included. As that one is called
    // You, names[0] goes unused and character i takes names[i].
    const auto names = StaticData().GetNickNames(static_cast<int>(players.size()));
    for (std::size_t i = 1; i < players.size(); ++i)
        EXPECT_EQ(players[i]->UserData().userName, names[i]);
}

// A saved game may name an item the configuration doesn't have. The choice must then still give a
// usable skin and not null.
TEST_F(LevelTest, AnActiveCharacterTheStoreNoLongerHasFallsBackToTheFirstBody) {
    Data().storeData.GetStoreCategoryData(StoreCategoryType::Character).activeItemId = "character_removed";
    const PlayerSkinConfig* skin = Level()->ChooseLocalSkin();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(*skin, StaticData().MainGameConfig().playersConfig.PlayerSkinConfigs().front());

    // The counterpart: a known id gets its own body, which shows that the fallback is not simply
    // what everyone gets.
    Data().storeData.GetStoreCategoryData(StoreCategoryType::Character).activeItemId = "character_3";
    skin = Level()->ChooseLocalSkin();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->prefab, "Characters/Dog");
}

TEST_F(LevelTest, InterstitialRequestsStartOnceTheRunHasSpentTheCooldownInTheLevel) {
    const int cooldown = Ostrel::RemoteConfigValues::inters_cd();
    // The wait below stops one second before the cooldown, which must leave some time to count.
    ASSERT_GT(cooldown, 2);
    // Counted over the whole run: wait until one second short of the cooldown.
    game.host().StepUntil([&] { return LevelManager::customfirstinterstep() >= cooldown - 1; }, cooldown + 5);
    EXPECT_EQ(Level()->InterstitialRequests(), 0);
    // Slightly over a second, so that the next whole second is surely counted. With a cooldown of
    // 30 there is no request at 29, one at 30 and three at 32, which makes one per second.
    game.host().AdvanceSeconds(1.05);
    EXPECT_EQ(Level()->InterstitialRequests(), 1);
    game.host().AdvanceSeconds(2);
    EXPECT_EQ(Level()->InterstitialRequests(), 3);
}

// The level under the by-tickets way of opening characters, where every interstitial
// watched pays a quarter ticket; one comes every ten seconds after a two-second countdown.
class TicketLevelTest : public LevelTest {
protected:
    void SetUp() override {
        // Has to come before LevelTest::SetUp, so that the level is set up with the short
        // interstitial times and the ticket mode.
        sdk::GameAnalytics::Script().remoteValues = std::map<std::string, std::string>{
            {"ad_and_shop", "2"}, {"inters_cd", "10"}, {"inters_seconds", "0"}, {"ad_notifier_cd", "2"}};
        LevelTest::SetUp();
    }

    // Plays on until the next interstitial has been watched, and stops in that frame.
    void WatchAnInterstitial() {
        // Compares with the count at the start, so it can be called again and again in one test.
        // The limit of 15 seconds leaves room for the ten-second interval and the two-second
        // countdown.
        const int watched = events.Count(Hidden);
        ASSERT_TRUE(game.host().StepUntil([&] { return events.Count(Hidden) > watched; }, 15));
    }

    static float Progress() { return Currency().GetCurrencyAmount(CurrencyID::GrabTicketProgress); }

    // How much of the ticket bar shows filled on screen.
    static float BarFill() {
        engine::Slider* bar = Screen()->ticketsProgressBar.get();
        engine::RectTransform* fill = bar->fillRect();
        // A hidden fill counts as empty, whatever width its rectangle has.
        if (!fill || !fill->gameObject()->activeInHierarchy())
            return 0;
        // Measured against the width of the whole bar on screen, so this checks what is drawn and
        // not just the slider's value.
        const float full = dynamic_cast<engine::RectTransform*>(bar->transform())->GetScreenRect().width;
        return fill->GetScreenRect().width / full;
    }

    const std::string Hidden =
        Ostrel::EventsNameCreator::GetName(Ostrel::AdTypes::Interstitial, Ostrel::AdActionsEnum::Hidden);
    ads_test::InterstitialEvents events;
    engine::TestPointer finger{game.host()};
};

TEST_F(TicketLevelTest, APartReachesTheSavedGameOnceWhenTheLevelIsLeftRightAfterIt) {
    WatchAnInterstitial();
    // Tapped in the very frame the advert ended, before the counter has had time to show the part.
    // The quarter must survive the change of state and be counted once.
    finger.Tap(CentreOf(Screen()->storeButton.get()));
    ASSERT_TRUE(game.StepUntilState<StoreState>(10));
    game.host().AdvanceSeconds(1);
    EXPECT_FLOAT_EQ(Progress(), 0.25f);

    // Leaving the store saves the game.
    StoreScreen* store = nullptr;
    ASSERT_TRUE(Screens().TryGet(ScreenID::StoreScreen, store));
    finger.Tap(CentreOf(store->backButton.get()));
    ASSERT_TRUE(game.StepUntilState<LevelState>(10));
    game.host().AdvanceSeconds(1);
    EXPECT_FLOAT_EQ(SavedAmount(CurrencyID::GrabTicketProgress), 0.25f);
    EXPECT_FLOAT_EQ(Progress(), 0.25f);
    EXPECT_TRUE(Screen()->TicketsCounter->activeSelf());
    EXPECT_EQ(Screen()->ticketsText->text(), "1/4");

    // The next part counts on from there.
    WatchAnInterstitial();
    // Had the level started from nothing after the store, this part would show 1/4 again.
    game.host().AdvanceSeconds(1);
    EXPECT_FLOAT_EQ(Progress(), 0.5f);
    EXPECT_EQ(Screen()->ticketsText->text(), "2/4");
}

TEST_F(TicketLevelTest, APartIsSavedOnceWhenTheGamePausesRightAfterIt) {
    WatchAnInterstitial();
    game.host().engine().SendPause(true);
    EXPECT_FLOAT_EQ(SavedAmount(CurrencyID::GrabTicketProgress), 0.25f);
    game.host().engine().SendPause(false);
    // The display of the part goes on after the pause and must not add a second quarter to the one
    // already saved.
    game.host().AdvanceSeconds(1);
    EXPECT_FLOAT_EQ(Progress(), 0.25f);
    EXPECT_TRUE(Screen()->TicketsCounter->activeSelf());
    EXPECT_EQ(Screen()->ticketsText->text(), "1/4");
    EXPECT_FLOAT_EQ(BarFill(), 0.25f);
}

// Five parts in a row, so the bar is seen to fill up and then start over at a quarter.
TEST_F(TicketLevelTest, TheBarFillsWithEveryPart) {
    const struct {
        const char* text;
        float fill;
    } parts[] = {{"1/4", 0.25f}, {"2/4", 0.5f}, {"3/4", 0.75f}, {"4/4", 1}, {"1/4", 0.25f}};
    engine::GameObject* counter = Screen()->TicketsCounter.get();
    EXPECT_FALSE(counter->activeSelf());
    for (const auto& part : parts) {
        SCOPED_TRACE(part.text);
        WatchAnInterstitial();
        // Long enough for the text and bar to change, yet before the icon flies. Together with the
        // two seconds below it stays well within the ten seconds between interstitials, so no
        // further part mixes in.
        game.host().AdvanceSeconds(0.6);
        EXPECT_TRUE(counter->activeInHierarchy());
        EXPECT_EQ(Screen()->ticketsText->text(), part.text);
        EXPECT_NEAR(BarFill(), part.fill, 1e-4f);
        // The part, or the whole ticket, has flown.
        game.host().AdvanceSeconds(2);
        // The counter stays while part of a ticket is held and hides once the fourth part has made
        // it whole.
        EXPECT_EQ(counter->activeSelf(), part.fill < 1);
    }
    EXPECT_EQ(Currency().GetCurrencyAmount(CurrencyID::Tickets), 1);
}
