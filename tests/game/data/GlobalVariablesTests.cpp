/*
 * Checks the game-wide switches and values that are answered from configuration, saved data or
 * built-in defaults. The first tests pin down how switch texts are parsed. The others start a
 * host, register the data services, change the loaded configuration or saved data in place and
 * read the answer through GlobalVariables or the config objects. That order matters, because the
 * answers come from the services registered in the current run.
 */
#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include "Scripts/Global/GlobalVariables.h"
#include "Scripts/Global/SwitchText.h"
#include "engine/TestHost.h"
#include "game/data/GameDataTestSupport.h"

TEST(SwitchTextTest, IntegersArePlainDecimal) {
    // An empty optional means the text is refused. Surrounding spaces and a plus sign are
    // accepted, but trailing letters, fractions and numbers outside the int range are not. The
    // smallest int is written as a subtraction because 2147483648 does not fit in an int literal.
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {{"2", 2},
                 {" 3 ", 3},
                 {"+4", 4},
                 {"-1", -1},
                 {"0", 0},
                 {"two", {}},
                 {"1.5", {}},
                 {"", {}},
                 {"  ", {}},
                 {"12a", {}},
                 {"2147483647", 2147483647},
                 {"-2147483648", -2147483647 - 1},
                 {"2147483648", {}},
                 {"99999999999999", {}}};
    for (const auto& c : cases)
        EXPECT_EQ(SwitchText::TryParseInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(SwitchTextTest, OnOffRules) {
    // The review phase is on for any text holding a "1".
    EXPECT_TRUE(SwitchText::ContainsOne("10"));
    EXPECT_TRUE(SwitchText::ContainsOne("1"));
    EXPECT_FALSE(SwitchText::ContainsOne("0"));
    EXPECT_FALSE(SwitchText::ContainsOne("2"));
    // The advert notifier and the ticket feature are off only for another integer.
    EXPECT_TRUE(SwitchText::IsOnUnlessOtherInteger("1"));
    // A text that is no integer leaves the switch on, so only a clear number other than 1 turns it
    // off.
    EXPECT_TRUE(SwitchText::IsOnUnlessOtherInteger("x"));
    EXPECT_FALSE(SwitchText::IsOnUnlessOtherInteger("0"));
    EXPECT_FALSE(SwitchText::IsOnUnlessOtherInteger("2"));
}

TEST(GlobalVariablesTest, WithoutRemoteValuesTheLocalDefaultsAnswer) {
    engine::TestHost host;
    MainGameConfig& config = RegisterDataServices().MainGameConfig();
    const struct {
        // Halves go to the nearest even whole number, so 4.5 and 3.5 both give 4 while 2.5 gives
        // 2. Ordinary rounding would give 5, 4 and 3.
        float cd;
        float expected;
    } durations[] = {{4.5f, 4.0f}, {3.5f, 4.0f}, {2.5f, 2.0f}, {5.0f, 5.0f}};
    for (const auto& d : durations) {
        config.adNotifierCd = d.cd;
        EXPECT_EQ(GlobalVariables::AdNotifierDuration(), d.expected) << d.cd;
    }
    config.CharacterOpenAndAdBannerStrategy = 2;
    EXPECT_EQ(GlobalVariables::StrategyForCharacterOpenAndAdShowing(), 2);
    config.isAdNotifierEnabled = false;
    EXPECT_FALSE(GlobalVariables::IsAdNotifierEnabled());
    config.TicketFeatureEnabled = true;
    EXPECT_TRUE(GlobalVariables::IsCharacterOpenStrategyForTickets());
    EXPECT_TRUE(GlobalVariables::CanShowIngameAds());
}

TEST(GlobalVariablesTest, TheReviewPhasePicksTheNoIPLists) {
    engine::TestHost host;
    MainGameConfig& config = RegisterDataServices().MainGameConfig();
    config.isReviewPhase = true;
    EXPECT_TRUE(GlobalVariables::IsReviewPhase());
    // Addresses are compared, not contents, so the test still tells the lists apart if they hold
    // equal entries.
    EXPECT_EQ(&config.playersConfig.PlayerSkinConfigs(), &config.playersConfig.playerSkinConfigsNoIP);
    EXPECT_EQ(&config.battleConfig.battleEnemies(), &config.battleConfig.battleEnemiesNoIP);
    config.isReviewPhase = false;
    EXPECT_EQ(&config.playersConfig.PlayerSkinConfigs(), &config.playersConfig.playerSkinConfigsIP);
    EXPECT_EQ(&config.battleConfig.battleEnemies(), &config.battleConfig.battleEnemiesIP);
}

TEST(GlobalVariablesTest, TheCurrentBattleEnemyFollowsTheSavedIndex) {
    engine::TestHost host;
    StaticDataService& data = RegisterDataServices();
    const BattleConfig& battle = data.MainGameConfig().battleConfig;
    const int count = static_cast<int>(battle.battleEnemies().size());
    // The cases below index entries 0 and 1 directly, so a shorter list has to stop the test here.
    ASSERT_GE(count, 2);
    const std::pair<int, const BattleEnemyConfig*> cases[] = {
        {0, &battle.battleEnemies()[0]},
        {1, &battle.battleEnemies()[1]},
        {count - 1, &battle.battleEnemies()[count - 1]},
        {count, nullptr}, // every opponent beaten
        {std::numeric_limits<int>::max(), nullptr},
        {-1, nullptr},
    };
    for (const auto& [index, enemy] : cases) {
        // The config object takes no index argument; it looks up the saved one at each call. Any
        // index outside the list, negative ones included, gives null.
        data.DataHolder().currentBattleBotIndex = index;
        EXPECT_EQ(battle.GetCurrentBattleEnemy(), enemy) << index;
    }
}

TEST(GlobalVariablesTest, EveryRunStartsWithTheDefaults) {
    engine::TestHost host;
    EXPECT_EQ(GlobalVariables::massModifier(), 1.0f);
    // The accessor returns a reference, so the value can be assigned through it and stays until
    // the host restarts.
    GlobalVariables::massModifier() = 2.5f;
    EXPECT_EQ(GlobalVariables::massModifier(), 2.5f);
    host.Restart();
    EXPECT_EQ(GlobalVariables::massModifier(), 1.0f);
}
