/*
 * Tests how settings assets load from a directory and how the helpers around them turn names, maps
 * and arrays into text. A test that reads an asset builds a TestHost first, sometimes pointed at a
 * temporary directory of handwritten JSON, and then asks for Instance(). That instance is shared
 * and stays loaded until SetInstance(nullptr) drops it, so a changed file is seen only after a
 * release or under a new host. The text and JSON helper tests need no host.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "OstrelToolKit/Runtime/Core/Utils/OstrelGamesLoger.h"
#include "OstrelToolKit/Runtime/Data/AnalyticsSettings.h"
#include "OstrelToolKit/Runtime/Data/SDKSettings.h"
#include "OstrelToolKit/Runtime/Data/TutorialAnalyticsStagesConfig.h"
#include "OstrelToolKit/Runtime/Helpers/ApplicationStatus.h"
#include "OstrelToolKit/Runtime/Helpers/Extensions.h"
#include "OstrelToolKit/Runtime/Helpers/JsonHelper.h"
#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/DamagedCopies.h"
#include "engine/Log.h"
#include "engine/TestHost.h"

using namespace engine;
using namespace Ostrel;

// The host gets no options here, so these values come from the authored assets; editing those
// assets means editing this test too.
TEST(SettingsAssetsTest, TheAuthoredAssetsHoldTheDevelopmentSetup) {
    TestHost host;
    auto settings = SDKSettings::Instance();
    for (const char* name : {"AF_SdkKey", "GA_GameKey", "GA_SecretKey"})
        EXPECT_FALSE(settings->GetKey(name).empty()) << name;
    EXPECT_TRUE(RemoteConfigSettings::HasFlag(settings->remoteConfigSettings().SelectedSDK,
                                              RemoteConfigSettings::SDK::GameAnalytics));
    EXPECT_EQ(settings->rateUsSettings().NLevelToShow, 7);
    EXPECT_FALSE(settings->adsSettings().automaticInterOnComleteLevel);

    const auto& lists = AnalyticsSettings::Instance()->GetTrackersFromCurrentPlatform();
    // The whole list is compared, so the order of the trackers matters as well as their presence.
    // The two checks below are looser: one looks at the first entry, the other at the count.
    EXPECT_EQ(lists.LevelStartTrackers,
              (std::vector{TrackersEnum::GALevelStartTracker, TrackersEnum::AppsFlyerDesignEventsTracker}));
    EXPECT_EQ(lists.LevelCompleteTrackers.front(), TrackersEnum::GALevelFinishTracker);
    EXPECT_EQ(lists.LevelUpTrackers.size(), 2u);
}

TEST(SettingsAssetsTest, ReleasedAssetsLoadAgainAndOnlyNullReleases) {
    TestHost host;
    auto first = SDKSettings::Instance();
    // Passing a non-null object while an instance is loaded does not replace it, so code that
    // wants a fresh load must release with nullptr first.
    SDKSettings::SetInstance(std::make_shared<SDKSettings>()); // ignored
    EXPECT_EQ(SDKSettings::Instance(), first);
    SDKSettings::SetInstance(nullptr);
    EXPECT_FALSE(SDKSettings::IsLoaded());
    auto second = SDKSettings::Instance();
    // `first` still owns the old object, so its address cannot be reused and differing pointers do
    // prove a second load.
    EXPECT_NE(second, first);
    EXPECT_EQ(first->rateUsSettings().NLaunchesToShow, 3); // a holder keeps what it has

    auto analytics = AnalyticsSettings::Instance();
    AnalyticsSettings::SetInstance(nullptr);
    EXPECT_FALSE(AnalyticsSettings::IsLoaded());
    EXPECT_NE(AnalyticsSettings::Instance(), analytics);
}

TEST(SettingsAssetsTest, AssetFormsAndTheirFailures) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // files.
    auto assets = std::filesystem::temp_directory_path() / ("lg-settings-" + std::to_string(::getpid()));
    std::filesystem::create_directories(assets / "OstrelGames");
    // Platforms and trackers may be written as numbers or as names, even mixed within one list.
    // The first entry holds one tracker and the second three, so the size check below also shows
    // that the GooglePlay entry was picked.
    WriteFileAtomically(assets / "OstrelGames/AnalyticsSettings.json", R"({"_platformsData":{"Datas":[
        {"Platform":2,"trackersEnumHolder":{"LevelStartTrackers":["GADesignEventTracker"]}},
        {"Platform":"GooglePlay","trackersEnumHolder":{"LevelStartTrackers":[685160795, 12345, "DummyEventTracker"]}}]}})");
    WriteFileAtomically(
        assets / "OstrelGames/SdkKeySettings.json",
        R"({"_remoteConfigSettings":{"SelectedSDK":3,"SelectedABSDK":["DevToDev","Firebase"]}})");
    {
        TestHost::Options options;
        options.assetsDir = assets;
        TestHost host(options);
        const auto& lists = AnalyticsSettings::Instance()->GetTrackersFromCurrentPlatform();
        ASSERT_EQ(lists.LevelStartTrackers.size(), 3u);
        EXPECT_EQ(lists.LevelStartTrackers[0], TrackersEnum::GALevelStartTracker);
        EXPECT_EQ(ToString(lists.LevelStartTrackers[1]), "12345"); // no member: its digits
        EXPECT_EQ(ToString(lists.LevelStartTrackers[2]), "DummyEventTracker");

        auto rc = SDKSettings::Instance()->remoteConfigSettings();
        EXPECT_TRUE(RemoteConfigSettings::HasFlag(rc.SelectedSDK, RemoteConfigSettings::SDK::GameAnalytics));
        // SelectedSDK is 3, or 1+2, while the two names in SelectedABSDK combine into 9, or 1+8.
        // The flag tested here is therefore found in the first value and not in the second.
        EXPECT_FALSE(
            RemoteConfigSettings::HasFlag(rc.SelectedABSDK, RemoteConfigSettings::SDK::GameAnalytics));
        EXPECT_EQ(static_cast<int>(rc.SelectedABSDK), 9);
        // The JSON has no loading screen section, so these two checks cover the defaults: enabled,
        // with no screen set.
        EXPECT_TRUE(SDKSettings::Instance()->loadingScreenSettings().isLoadingScreenEnabled());
        EXPECT_EQ(SDKSettings::Instance()->loadingScreenSettings().loadingScreen(), nullptr);

        // Without a GooglePlay entry there are no trackers to route to.
        WriteFileAtomically(assets / "OstrelGames/AnalyticsSettings.json",
                            R"({"_platformsData":{"Datas":[{"Platform":"IOS"}]}})");
        // Rewriting the file does not touch the loaded instance; without this release the old
        // three trackers would still be returned.
        AnalyticsSettings::SetInstance(nullptr);
        EXPECT_THROW(AnalyticsSettings::Instance()->GetTrackersFromCurrentPlatform(), std::runtime_error);
    }
    std::filesystem::remove_all(assets);
}

TEST(SettingsAssetsTest, TutorialStageValues) {
    TutorialAnalyticsStagesConfig config;
    using SDK = TutorialAnalyticsStagesConfig::SDK;
    // Two stages share the name "intro" on purpose, and only the second one has a D2D value.
    config._stages = {{"intro", {{"ga_intro", SDK::GameAnalytics}, {"fb_intro", SDK::Firebase}}},
                      {"intro", {{"later", SDK::D2D}}}};
    std::vector<std::string> logged;
    // The sink holds a reference to the local `logged`, so the previous sink has to be put back
    // before this test returns. The checks in between are EXPECT, which carry on after a failure
    // and so still reach that call.
    auto previous = OstrelGamesLoger::SetSink([&](bool, const std::string& m) { logged.push_back(m); });
    EXPECT_EQ(config.GetValueByNameOfEvent("intro", SDK::Firebase), "fb_intro");
    // The lookup stops at the first "intro", finds no D2D entry there and returns the stage name,
    // never reaching "later".
    EXPECT_EQ(config.GetValueByNameOfEvent("intro", SDK::D2D),
              "intro"); // only the first stage of a name counts
    EXPECT_EQ(config.GetValueByNameOfEvent("outro", SDK::Quorvel), "outro");
    OstrelGamesLoger::SetSink(previous);
    EXPECT_EQ(logged.back(), "No value found for stage outro and SDK Quorvel");
}

TEST(ExtensionsTest, LowerWithUnderscore) {
    // A capital gets an underscore before it unless it starts the text or already follows one.
    // Capitals are split one by one, so "ABC" becomes "a_b_c".
    const std::pair<const char*, const char*> cases[] = {{"", ""},
                                                         {"LevelStart", "level_start"},
                                                         {"Level_Start", "level_start"},
                                                         {"levelStart", "level_start"},
                                                         {"ABC", "a_b_c"},
                                                         {"already_lower", "already_lower"}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(Extensions::FormatToLowerWithUnderscore(in), out) << in;
}

TEST(ExtensionsTest, MapsToTextKeepTheirOrder) {
    std::vector<std::pair<std::string, std::string>> values = {{"Zeta", "B"}, {"alpha", "\"q\""}};
    EXPECT_EQ(Extensions::ToJson(values), R"({"Zeta":"B","alpha":"\"q\""})");
    // This form lowercases keys and values, leaves quotes unescaped and puts the separator after
    // the last pair too, hence the trailing comma and space.
    EXPECT_EQ(Extensions::FormatToLowerStringWithColon(values), "zeta:b, alpha:\"q\", ");
    EXPECT_EQ(Extensions::ToJson(std::map<std::string, std::string>{}), "{}");
}

TEST(ExtensionsTest, TextThatIsNotUtf8IsReplacedNotThrown) {
    const std::string replacement = "\xEF\xBF\xBD";
    // In order: a byte that is never valid, a lead byte cut off by the end of the text, an
    // overlong pair that gives one replacement per byte, and a valid character that passes
    // unchanged. The z also ends the \xff escape, since a hex digit there would be read as part of
    // it.
    const std::pair<std::string, std::string> cases[] = {
        {"a\xffz", "a" + replacement + "z"},
        {"caf\xc3", "caf" + replacement},
        {"\xc0\xaf", replacement + replacement},
        {"caf\xc3\xa9", "caf\xc3\xa9"},
    };
    for (const auto& [text, written] : cases) {
        std::vector<std::pair<std::string, std::string>> values = {{text, text}};
        EXPECT_EQ(Extensions::ToJson(values), "{\"" + written + "\":\"" + written + "\"}") << text;
    }
    // A missing optional is written as JSON null, not as an empty string or a dropped key.
    std::vector<std::pair<std::string, std::optional<std::string>>> optional = {{"level", std::nullopt}};
    EXPECT_EQ(Extensions::ToJson(optional), R"({"level":null})");
}

TEST(JsonHelperTest, ArraysRoundTripUnderItems) {
    std::vector<int> numbers = {3, 1, 2};
    auto text = JsonHelper::ToJson(numbers);
    EXPECT_EQ(text, R"({"Items":[3,1,2]})");
    EXPECT_EQ(JsonHelper::FromJson<int>(text), numbers);
    EXPECT_NE(JsonHelper::ToJson(numbers, true).find('\n'), std::string::npos);
    // The array must sit under "Items"; a bare top-level array is refused with an exception, whose
    // type is left open here.
    EXPECT_ANY_THROW(JsonHelper::FromJson<int>("[1,2]"));
}

TEST(ApplicationStatusTest, FollowsReachability) {
    TestHost host;
    EXPECT_TRUE(ApplicationStatus::IsInternetReachable());
    Application::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_TRUE(ApplicationStatus::IsInternetReachable());
    // Reachability changes under a living host, so this fails if the status is remembered from an
    // earlier call.
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_FALSE(ApplicationStatus::IsInternetReachable());
}

// Nothing reads the stage values at start; whoever asks for them gets the defaults and
// a line that names the asset, whatever the damage.
TEST(SettingsAssetsTest, ADamagedTutorialStagesAssetGivesDefaultsAndALineNamingIt) {
    const auto assets =
        std::filesystem::temp_directory_path() / ("lg-tutorial-stages-" + std::to_string(::getpid()));
    const auto file = assets / "OstrelGames" / "TutorialAnalyticsStagesConfig.json";
    const std::string good =
        R"({"_stages":[{"StageName":"intro","StageData":[{"Value":"v","SDKValue":2}]}]})";
    std::vector<std::pair<std::string, std::function<void()>>> cases;
    for (const auto& damage : damaged::All()) {
        // Text is built only for the kinds of damage that consist of text; the others get an empty
        // string, and Put works from the kind.
        const std::string text = damaged::IsText(damage.kind)
                                     ? damaged::Text(damage.kind, good, R"({"_stages":[{"StageData":[7]}]})",
                                                     damaged::Nested(50000))
                                     : "";
        // The lambda runs after this loop has ended, so it copies `file`, `damage` and `text`;
        // references to the loop's locals would dangle.
        cases.emplace_back(damage.what, [=] { damaged::Put(file, damage.kind, text); });
    }
    // These parse as JSON but have the wrong shape: null in place of a list or a stage, and an SDK
    // name that does not exist.
    for (const char* text :
         {R"({"_stages":null})", R"({"_stages":[{"StageName":"intro","StageData":null}]})",
          R"({"_stages":[null]})", R"({"_stages":[{"StageData":[{"SDKValue":"Nobody"}]}]})"})
        cases.emplace_back(text, [=] { WriteFileAtomically(file, text); });
    for (const auto& [what, put] : cases) {
        SCOPED_TRACE(what);
        // Starting from an empty directory keeps one case's leftovers from affecting the next.
        std::filesystem::remove_all(assets);
        std::filesystem::create_directories(file.parent_path());
        put();
        TestHost::Options options;
        options.assetsDir = assets;
        TestHost host(options);
        // The capture must exist before Instance() is called, because the error is logged during
        // that load.
        LogCapture log;
        const auto config = TutorialAnalyticsStagesConfig::Instance();
        ASSERT_NE(config, nullptr);
        // The defaults hold no value for this stage, so the lookup falls back to the name it was
        // given.
        EXPECT_EQ(config->GetValueByNameOfEvent("intro", TutorialAnalyticsStagesConfig::SDK::GameAnalytics),
                  "intro");
        EXPECT_TRUE(log.Contains(LogLevel::Error, "'OstrelGames/TutorialAnalyticsStagesConfig'"));
    }
    std::filesystem::remove_all(assets);
}
