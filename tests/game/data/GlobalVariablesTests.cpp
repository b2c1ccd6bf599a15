/*
 * Checks how switch texts become numbers or on/off answers, when a remote value overrides a local
 * default, and how the saved battle index picks an opponent. The plain tests make a bare engine
 * host and register the data services, so local defaults answer. The remote tests boot the real
 * game through BootWithRemote and change the local defaults afterwards, in the configuration the
 * running game uses. Configuration and switches are reached through global services, so each
 * GlobalVariables test makes its own host before touching them.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "OstrelToolKit/Runtime/Core/Infastructure/OstrelToolKit.h"
#include "OstrelToolKit/Runtime/Core/RemoteConfigs/NoInternetRemoteConfig.h"
#include "OstrelToolKit/Runtime/Core/RemoteConfigs/RemoteConfigManager.h"
#include "Scripts/Global/GlobalVariables.h"
#include "Scripts/Global/SwitchText.h"
#include "Scripts/Infrastructure/States/LevelState.h"
#include "e2e/GameHost.h"
#include "engine/TestHost.h"
#include "game/data/GameDataTestSupport.h"
#include "sdk/Analytics/GameAnalytics.h"

// Surrounding spaces and a leading sign are accepted; a fraction, trailing letters or blank text
// give no value. The int bounds are exact: 2147483647 parses, while 2147483648 is refused rather
// than wrapped or clamped.
TEST(SwitchTextTest, IntegersArePlainDecimal) {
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
    // The rule looks for the character, not for a non-zero number, so "2" leaves the phase off.
    EXPECT_FALSE(SwitchText::ContainsOne("2"));
    // The advert notifier and the ticket feature are off only for another integer.
    EXPECT_TRUE(SwitchText::IsOnUnlessOtherInteger("1"));
    // Text that is no integer counts as on; it takes a readable integer other than 1 to switch
    // these features off.
    EXPECT_TRUE(SwitchText::IsOnUnlessOtherInteger("x"));
    EXPECT_FALSE(SwitchText::IsOnUnlessOtherInteger("0"));
    EXPECT_FALSE(SwitchText::IsOnUnlessOtherInteger("2"));
}

TEST(GlobalVariablesTest, WithoutRemoteValuesTheLocalDefaultsAnswer) {
    engine::TestHost host;
    MainGameConfig& config = RegisterDataServices().MainGameConfig();
    const struct {
        float cd;
        float expected;
    } durations[] = {{4.5f, 4.0f}, {3.5f, 4.0f}, {2.5f, 2.0f}, {5.0f, 5.0f}};
    // Halves go to the even neighbour: 4.5 and 3.5 both give 4, and 2.5 gives 2. Rounding halves
    // up would give 5, 4 and 3.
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
    // No local field is set for this switch: with no remote value, in-game adverts are on.
    EXPECT_TRUE(GlobalVariables::CanShowIngameAds());
}

TEST(GlobalVariablesTest, TheReviewPhasePicksTheNoIPLists) {
    engine::TestHost host;
    MainGameConfig& config = RegisterDataServices().MainGameConfig();
    config.isReviewPhase = true;
    EXPECT_TRUE(GlobalVariables::IsReviewPhase());
    // Addresses are compared, not contents: two lists holding equal entries would otherwise hide a
    // wrong choice.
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
    // The table below takes the addresses of entries 0, 1 and count - 1, so a shorter list must
    // stop the test here.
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
        // GetCurrentBattleEnemy takes no index; it follows this field of the saved game. An index
        // outside the list, negative or too large, must give null instead of reading past the
        // entries.
        data.DataHolder().currentBattleBotIndex = index;
        EXPECT_EQ(battle.GetCurrentBattleEnemy(), enemy) << index;
    }
}

TEST(GlobalVariablesTest, EveryRunStartsWithTheDefaults) {
    engine::TestHost host;
    EXPECT_EQ(GlobalVariables::massModifier(), 1.0f);
    // massModifier hands out a reference, so this assignment changes the shared value itself,
    // which holds until the host restarts.
    GlobalVariables::massModifier() = 2.5f;
    EXPECT_EQ(GlobalVariables::massModifier(), 2.5f);
    host.Restart();
    EXPECT_EQ(GlobalVariables::massModifier(), 1.0f);
}

namespace {
using Remote = std::map<std::string, std::string>;

// The real game in its level once the remote values have arrived.
bool BootWithRemote(e2e::GameHost& game, Remote remote) {
    // The remote values go in before the first step, so they are there when the starting game asks
    // for them.
    sdk::GameAnalytics::Script().remoteValues = std::move(remote);
    if (!game.StepUntilState<LevelState>(30))
        return false;
    auto* remoteConfig = Ostrel::OstrelToolKit::Instance().remoteConfigManager();
    return remoteConfig && remoteConfig->IsRemoteInitialized() && sdk::GameAnalytics::IsRemoteConfigsReady();
}
} // namespace

TEST(GlobalVariablesTest, RemoteValuesOverrideTheLocalDefaultsByEachSwitchsRule) {
    // An unreadable text and an absent key differ. With "x" the notifier is on although the local
    // default is off; with no "is_ad_notifier" key, as in the third case, the local false answers.
    // An unreadable strategy or duration falls back to the local number.
    const struct {
        Remote remote;
        bool reviewPhase;
        int strategy; // -1: the local default
        // In the second case the local 4.5 comes back unrounded, though the same number gives 4
        // when no remote values have arrived at all.
        float notifierDuration;
        bool ingameAds;
        bool notifier;
        bool tickets;
    } cases[] = {
        {{{"is_review_phase", "10"},
          {"ad_and_shop", "2"},
          {"ad_notifier_cd", "7"},
          {"ab_ingame_ads", "0"},
          {"is_ad_notifier", "0"},
          {"ticket_feature", "2"}},
         true,
         2,
         7.0f,
         false,
         false,
         false},
        {{{"is_review_phase", "0"},
          {"ad_and_shop", "two"},
          {"ad_notifier_cd", "x"},
          {"ab_ingame_ads", "x"},
          {"is_ad_notifier", "x"},
          {"ticket_feature", "1"}},
         false,
         -1,
         4.5f,
         true,
         true,
         true},
        {{{"is_review_phase", "2"}, {"ad_and_shop", "3"}, {"ad_notifier_cd", "12"}, {"ab_ingame_ads", "1"}},
         false,
         3,
         12.0f,
         true,
         false,
         false},
    };
    for (const auto& c : cases) {
        // The durations 7, 4.5 and 12 differ, so the number is enough to name the failing case.
        SCOPED_TRACE(c.notifierDuration);
        e2e::GameHost game;
        ASSERT_TRUE(BootWithRemote(game, c.remote));
        // Local defaults that differ from every remote answer above.
        MainGameConfig& config = AllServices::Container().Single<StaticDataService>()->MainGameConfig();
        config.isReviewPhase = !c.reviewPhase;
        config.CharacterOpenAndAdBannerStrategy = 1;
        config.adNotifierCd = 4.5f;
        config.isAdNotifierEnabled = false;
        config.TicketFeatureEnabled = false;

        EXPECT_EQ(GlobalVariables::IsReviewPhase(), c.reviewPhase);
        EXPECT_EQ(GlobalVariables::StrategyForCharacterOpenAndAdShowing(), c.strategy < 0 ? 1 : c.strategy);
        EXPECT_EQ(GlobalVariables::AdNotifierDuration(), c.notifierDuration);
        EXPECT_EQ(GlobalVariables::CanShowIngameAds(), c.ingameAds);
        EXPECT_EQ(GlobalVariables::IsAdNotifierEnabled(), c.notifier);
        EXPECT_EQ(GlobalVariables::IsCharacterOpenStrategyForTickets(), c.tickets);
    }
}

TEST(GlobalVariablesTest, InGameAdvertsStayOffOnceTheRemoteTurnedThemOff) {
    e2e::GameHost game;
    ASSERT_TRUE(BootWithRemote(game, {{"ab_ingame_ads", "0"}}));
    EXPECT_FALSE(GlobalVariables::CanShowIngameAds());
    // The remote configuration falls back to answering nothing: the last value holds.
    auto* remoteConfig = Ostrel::OstrelToolKit::Instance().remoteConfigManager();
    [[maybe_unused]] auto restart =
        remoteConfig->SetImplementationAndInitAsync(std::make_shared<Ostrel::NoInternetRemoteConfig>(),
                                                    std::make_shared<Ostrel::NoInternetRemoteConfig>());
    // Without any remote answer this switch is on by default, so the false below can only be the
    // value kept from the boot. The test would prove nothing if the old configuration still
    // counted as initialized.
    ASSERT_FALSE(remoteConfig->IsRemoteInitialized());
    EXPECT_FALSE(GlobalVariables::CanShowIngameAds());
    // Lets the newly started configuration run on for a while; the kept answer must not change
    // then either.
    game.host().AdvanceSeconds(1);
    EXPECT_FALSE(GlobalVariables::CanShowIngameAds());
}
