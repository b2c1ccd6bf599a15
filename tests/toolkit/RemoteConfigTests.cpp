/*
 * Checks how a remote value gets from service text to a typed result, and when the config sources
 * announce themselves. The parser cases are tables of text and expected value, where an empty
 * optional means that the text is refused. The manager cases edit a private copy of the settings,
 * start a host with a scripted analytics service and then swap the placeholder sources for the
 * ones under test. From then on a lookup goes to the main or the A/B source, depending on a flag
 * stored beside the key, and ends in the caller's default if no usable value is found.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "OstrelToolKit/Runtime/Core/RemoteConfigs/DummyRemoteConfig.h"
#include "OstrelToolKit/Runtime/Core/RemoteConfigs/GameAnalyticsRemoteConfig.h"
#include "OstrelToolKit/Runtime/Core/RemoteConfigs/InvariantParse.h"
#include "OstrelToolKit/Runtime/Core/RemoteConfigs/NoInternetRemoteConfig.h"
#include "OstrelToolKit/Runtime/Core/RemoteConfigs/RemoteConfigFactory.h"
#include "OstrelToolKit/Runtime/Core/RemoteConfigs/RemoteConfigManager.h"
#include "ToolkitTestSupport.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "sdk/Analytics/GameAnalytics.h"

using namespace Ostrel;
using toolkit_test::AssetsCopy;
using toolkit_test::BusRecorder;

// Surrounding white space, one sign and leading zeros are accepted; separators, fractions,
// exponents and hex are not. A value out of range is refused, not clamped: 2147483647 parses,
// 2147483648 gives nothing.
TEST(InvariantParseTest, Int32) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> expected;
    };
    const Case cases[] = {
        {"45", 45},
        {" \t+45 \n", 45},
        {"-7", -7},
        {"007", 7},
        {"2147483647", std::numeric_limits<std::int32_t>::max()},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"2147483648", {}},
        {"45.0", {}},
        {"1,000", {}},
        {"", {}},
        {"  ", {}},
        {"-", {}},
        {"+-1", {}},
        {"4 5", {}},
        {"1e3", {}},
        {"0x10", {}},
        {"99999999999999999999", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InvariantParse::Int32(c.text), c.expected) << "'" << c.text << "'";
}

// Commas are skipped anywhere among the integer digits, so "1,0,0" is 100, but they may not lead
// or follow the point. Out-of-range sizes are treated unevenly: too large is refused, too small
// becomes 0.
TEST(InvariantParseTest, Single) {
    constexpr float top = std::numeric_limits<float>::max();
    struct Case {
        std::string text;
        std::optional<float> expected;
    };
    // The rows around 3.40282356779733661637539395458142568448e38 differ only in the 39th digit,
    // which a double cannot hold. Parsing to double first and narrowing afterwards would merge
    // them and fail one row. In the long rows the zeros and the exponent must be added up: 15
    // after 200000 zeros is 15e-200002, and with e200001 that makes 1.5.
    const Case cases[] = {
        {"1.5", 1.5f},
        {" -2.25 ", -2.25f},
        {"+3", 3.0f},
        {"1,000.5", 1000.5f},
        {"1,0,0", 100.0f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"1e3", 1000.0f},
        {"2.5E-1", 0.25f},
        {"1e+2", 100.0f},
        {"1e-60", 0.0f},
        {"", {}},
        {",5", {}},
        {"1.5.2", {}},
        {"1,5e", {}},
        {"1e", {}},
        {"NaN", {}},
        {"Infinity", {}},
        {"1e39", {}},
        {"0x1p3", {}},
        {"1.5f", {}},
        {".", {}},
        {"-", {}},
        {"1.0,5", {}},
        // The ends of the float range.
        {"3.4028235E+38", top},
        {"3.40282347e38", top},
        {"-3.4028235E+38", -top},
        {"-3.40282347e38", -top},
        {"340282346638528859811704183484516925440", top},
        // Just below half-way to the next power of two still rounds down to the largest float.
        {"3.40282356779733661637539395458142568447e38", top},
        {"-3.40282356779733661637539395458142568447e38", -top},
        // Half-way and beyond round to infinity.
        {"3.40282356779733661637539395458142568448e38", {}},
        {"3.4028236e38", {}},
        {"-3.4028236e38", {}},
        {"1" + std::string(39, '0'), {}},
        {"1" + std::string(400, '0') + "e-10", {}},
        {"0.01e41", {}},
        // Too small to tell from zero, whether written with an exponent or not.
        {"0." + std::string(60, '0') + "1", 0.0f},
        {"1000e-50", 0.0f},
        {"1e-99999999999", 0.0f},
        // However many zeros stand before the first significant digit, the exponent decides.
        {"0." + std::string(200000, '0') + "1e300000", {}},
        {"-0." + std::string(200000, '0') + "1e300000", {}},
        {"0." + std::string(200000, '0') + "15e200001", 1.5f},
        {"0." + std::string(200000, '0') + "1e100000", 0.0f},
        {std::string(200000, '0') + "1e-300000", 0.0f},
        {"1.17549435E-38", std::numeric_limits<float>::min()},
    };
    // Equality is exact on purpose: a result one float away from the expected one fails, and a
    // refused text differs from a parsed 0.
    for (const auto& c : cases)
        EXPECT_EQ(InvariantParse::Single(c.text), c.expected) << "'" << c.text << "'";
}

// Only the two words count, in any letter case and with white space around them. "1" and "0" give
// no value, which is not the same as false.
TEST(InvariantParseTest, Boolean) {
    struct Case {
        const char* text;
        std::optional<bool> expected;
    };
    const Case cases[] = {{"true", true}, {"TRUE", true}, {" False\t", false}, {"fAlSe", false},
                          {"1", {}},      {"0", {}},      {"yes", {}},         {"", {}},
                          {"truex", {}},  {"t rue", {}}};
    for (const auto& c : cases)
        EXPECT_EQ(InvariantParse::Boolean(c.text), c.expected) << "'" << c.text << "'";
}

namespace {
struct Reward {
    int amount = 0;
    std::string name;
};
// Has to stand in the namespace of Reward to be found by the JSON library. A field missing from
// the text takes its value from a default-constructed Reward, not from the default passed to the
// lookup.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Reward, amount, name)

// A manager on the placeholders, as the facade makes it, with the analytics
// stand-in holding `values` and ready at once.
class RemoteConfigTest : public ::testing::Test {
protected:
    // The order matters: the settings are edited before the host is made from them, and the
    // service gets its script before it is initialised. The manager begins with placeholders on
    // both sides; Start puts the real sources in.
    void Build(bool mainGameAnalytics, bool abGameAnalytics, std::map<std::string, std::string> values) {
        assets.EditSdkSettings([&](engine::Json& j) {
            j["_remoteConfigSettings"]["SelectedSDK"] =
                mainGameAnalytics ? engine::Json::array({"GameAnalytics"}) : engine::Json::array();
            j["_remoteConfigSettings"]["SelectedABSDK"] =
                abGameAnalytics ? engine::Json::array({"GameAnalytics"}) : engine::Json::array();
        });
        host = std::make_unique<engine::TestHost>(toolkit_test::HostOn(assets));
        sdk::GameAnalytics::Script().remoteConfigsDelayMs = 0;
        sdk::GameAnalytics::Script().remoteValues = std::move(values);
        sdk::GameAnalytics::Initialize();
        manager = std::make_unique<RemoteConfigManager>(std::make_shared<NoInternetRemoteConfig>(),
                                                        std::make_shared<NoInternetRemoteConfig>(),
                                                        std::make_shared<RemoteConfigFactory>());
    }
    std::shared_ptr<IRemoteConfig> Source(bool gameAnalytics) {
        if (gameAnalytics)
            return std::make_shared<GameAnalyticsRemoteConfig>();
        return std::make_shared<DummyRemoteConfig>();
    }
    // The hand-over must finish within the call, with no engine step in between. The flags repeat
    // those given to Build, so that the sources match the selected SDKs.
    void Start(bool mainGameAnalytics, bool abGameAnalytics) {
        auto task =
            manager->SetImplementationAndInitAsync(Source(mainGameAnalytics), Source(abGameAnalytics));
        ASSERT_TRUE(task.IsCompletedSuccessfully());
    }

    // The declaration order gives the teardown order in reverse: the manager goes first, then the
    // host, then the assets it runs on.
    AssetsCopy assets;
    std::unique_ptr<engine::TestHost> host;
    std::unique_ptr<RemoteConfigManager> manager;
};
} // namespace

// The service already holds both keys, so getting the defaults back shows that the placeholders do
// not pass lookups on to it.
TEST_F(RemoteConfigTest, PlaceholdersAnswerEveryLookupWithTheDefault) {
    Build(true, true, {{"ab_testing", "groupB"}, {"inters_cd", "45"}});
    EXPECT_FALSE(manager->IsRemoteInitialized());
    EXPECT_EQ(manager->TryGetValue("ab_testing", "none"), "none");
    EXPECT_EQ(manager->TryGetValue<std::int32_t>("inters_cd", 30), 30);
}

TEST_F(RemoteConfigTest, TypedValuesComeFromTheServiceOnceTheSourcesAreInPlace) {
    Build(true, true,
          {{"inters_cd", "45"},
           {"cd_dot", "45.0"},
           {"empty", ""},
           {"IsDebug", "TRUE"},
           {"flag_one", "1"},
           {"scale", "1,250.5"},
           {"ab_testing", "groupB"},
           {"reward", R"({"amount":5,"name":"gem"})"},
           {"broken_reward", "{amount"}});
    BusRecorder bus({"RemoteConfigUpdated", "RemoteConfigInited"});
    Start(true, true);
    EXPECT_TRUE(manager->IsRemoteInitialized());
    EXPECT_EQ(bus.raised, (std::vector<std::string>{"RemoteConfigInited"})); // updates come from the polls

    EXPECT_EQ(manager->TryGetValue<std::int32_t>("inters_cd", 30), 45);
    // Text that does not parse as the requested type counts as absent: "45.0" is no integer, so
    // the default 30 comes back and not 45.
    EXPECT_EQ(manager->TryGetValue<std::int32_t>("cd_dot", 30), 30);
    EXPECT_EQ(manager->TryGetValue<std::int32_t>("empty", 30), 30);
    EXPECT_EQ(manager->TryGetValue<std::int32_t>("missing", 30), 30);
    EXPECT_TRUE(manager->TryGetValue<bool>("IsDebug", false));
    EXPECT_FALSE(manager->TryGetValue<bool>("flag_one", false));
    EXPECT_FLOAT_EQ(manager->TryGetValue<float>("scale", 1.0f), 1250.5f);
    EXPECT_EQ(manager->TryGetValue("ab_testing", "none"), "groupB");
    // An empty value falls back to the default even for strings, where it could have been returned
    // as it is.
    EXPECT_EQ(manager->TryGetValue("empty", "fallback"), "fallback");

    Reward reward = manager->TryGetValue<Reward>("reward", Reward{1, "coin"});
    EXPECT_EQ(reward.amount, 5);
    EXPECT_EQ(reward.name, "gem");
    EXPECT_EQ(manager->TryGetValue<Reward>("broken_reward", Reward{1, "coin"}).name, "coin");
    EXPECT_EQ(manager->TryGetValue<Reward>("missing", Reward{1, "coin"}).name, "coin");
}

// The A/B source is a dummy that answers with the default, so the result tells which source was
// asked: 30 means A/B, 45 means main. The flag is the key with _IsAB appended, its letter case
// does not matter, and without it the key stays on the main source.
TEST_F(RemoteConfigTest, ABFlagRoutesAKeyToTheABSource) {
    struct Case {
        std::optional<std::string> abFlag;
        std::int32_t expected;
    };
    const Case cases[] = {{"true", 30}, {"TRUE", 30}, {"false", 45}, {std::nullopt, 45}};
    for (const auto& c : cases) {
        std::map<std::string, std::string> values{{"inters_cd", "45"}};
        if (c.abFlag)
            values["inters_cd_IsAB"] = *c.abFlag;
        // The manager is dropped before its host, the same order as in the fixture's own teardown,
        // and Build then makes both anew.
        manager.reset();
        host.reset();
        Build(true, false, values); // A/B source without values
        Start(true, false);
        EXPECT_EQ(manager->TryGetValue<std::int32_t>("inters_cd", 30), c.expected)
            << c.abFlag.value_or("absent");
    }
}

// The A/B source holds both the value and a true flag, so routing would give 45. The 30 shows that
// a flag known only to the A/B source has no effect.
TEST_F(RemoteConfigTest, DummyMainSourceNeverRoutesToAB) {
    Build(false, true, {{"inters_cd", "45"}, {"inters_cd_IsAB", "true"}});
    Start(false, true);
    EXPECT_TRUE(manager->IsRemoteInitialized());
    EXPECT_EQ(manager->TryGetValue<std::int32_t>("inters_cd", 30), 30);
}

// Each dummy raises its update during the start, which puts both updates ahead of the final event.
// The 3 seconds afterwards show that no poll adds another.
TEST_F(RemoteConfigTest, DummySourcesAnnounceThemselvesInsideTheHandOver) {
    Build(false, false, {});
    BusRecorder bus({"RemoteConfigUpdated", "RemoteConfigInited"});
    Start(false, false);
    EXPECT_EQ(bus.raised,
              (std::vector<std::string>{"RemoteConfigUpdated", "RemoteConfigUpdated", "RemoteConfigInited"}));
    host->AdvanceSeconds(3.0);
    EXPECT_EQ(bus.raised.size(), 3u);
}

// The first update comes from the dummy A/B source during the start. The analytics source adds its
// own between 0.9 s and 1.1 s and then stays silent, which makes three events in all.
TEST_F(RemoteConfigTest, EachAnalyticsSourcePollsAndAnnouncesOnce) {
    Build(true, false, {});
    BusRecorder bus({"RemoteConfigUpdated", "RemoteConfigInited"});
    Start(true, false);
    EXPECT_EQ(bus.raised, (std::vector<std::string>{"RemoteConfigUpdated", "RemoteConfigInited"}));
    host->AdvanceSeconds(0.9);
    EXPECT_EQ(bus.raised.size(), 2u); // never sooner than one poll interval
    host->AdvanceSeconds(0.2);
    EXPECT_EQ(bus.raised.back(), "RemoteConfigUpdated");
    host->AdvanceSeconds(5.0);
    EXPECT_EQ(bus.raised.size(), 3u);
}

TEST_F(RemoteConfigTest, PollThatSeesTheValuesAtItsThirdCheckAnnouncesAtAboutThreeSeconds) {
    Build(true, true, {});
    // Values arrive 1.5 s after the service starts: seen by the check at 2 s.
    sdk::GameAnalytics::Script().remoteConfigsDelayMs = 1500;
    host->Step(); // the stand-in counts online time from here
    int updates = 0;
    double at = -1;
    auto c = EventsObserver::Instance().Connect("RemoteConfigUpdated", [&](ObservableData*) {
        // Both analytics sources announce, so only the time of the first update is kept while the
        // wait below runs until the second.
        if (++updates == 1)
            at = engine::Time::unscaledTimeAsDouble();
    });
    double start = engine::Time::unscaledTimeAsDouble();
    Start(true, true);
    ASSERT_TRUE(host->StepUntil([&] { return updates == 2; }, 10.0));
    // The checks at 0 s and 1 s find nothing and the one at 2 s sees the values. The announcement
    // follows one interval later, at 3 s.
    EXPECT_NEAR(at - start, 3.0, 0.05);
}

// The dummy raises its update inside the start, so the handler's exception surfaces there. It ends
// up in the error log and not at the caller: the task completes, but the final event is never
// raised.
TEST_F(RemoteConfigTest, HandlerErrorInsideTheStartIsLoggedAndEndsIt) {
    Build(false, false, {});
    BusRecorder bus({"RemoteConfigInited"});
    auto thrower = EventsObserver::Instance().Connect(
        "RemoteConfigUpdated", [](ObservableData*) { throw std::runtime_error("booster service broke"); });
    engine::LogCapture log;
    auto task = manager->SetImplementationAndInitAsync(Source(false), Source(false));
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "booster service broke"));
    EXPECT_TRUE(bus.raised.empty());
}

// The flag is true, yet the main source answers with 45. A started dummy in the same place would
// have taken the key and given 30, so routing also needs an A/B source that has started.
TEST_F(RemoteConfigTest, AnABSourceThatNeverStartsLeavesEveryKeyOnTheMainSource) {
    Build(true, false, {{"inters_cd", "45"}, {"inters_cd_IsAB", "true"}});
    auto task =
        manager->SetImplementationAndInitAsync(Source(true), std::make_shared<NoInternetRemoteConfig>());
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_TRUE(manager->IsRemoteInitialized()); // the main source alone decides
    EXPECT_EQ(manager->TryGetValue<std::int32_t>("inters_cd", 30), 45);
}
