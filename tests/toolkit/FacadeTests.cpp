#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "OstrelToolKit/Runtime/Core/Ads/AdManager.h"
#include "OstrelToolKit/Runtime/Core/Ads/AdsLimiter.h"
#include "OstrelToolKit/Runtime/Core/Analytics/AnalyticsManager.h"
#include "OstrelToolKit/Runtime/Core/Analytics/DesignEvent.h"
#include "OstrelToolKit/Runtime/Core/Analytics/GameStatistic.h"
#include "OstrelToolKit/Runtime/Core/Infastructure/OstrelToolKit.h"
#include "OstrelToolKit/Runtime/Core/PushNotifications/PushNotificationManager.h"
#include "OstrelToolKit/Runtime/Core/RateUs/RateUsView.h"
#include "OstrelToolKit/Runtime/Core/RemoteConfigs/RemoteConfigManager.h"
#include "OstrelToolKit/Runtime/Core/RemoteConfigs/RemoteConfigValues.h"
#include "OstrelToolKit/Runtime/Data/AnalyticsSettings.h"
#include "OstrelToolKit/Runtime/Data/SDKSettings.h"
#include "OstrelToolKit/SDKImplementations/DevToDev/DevToDevPushNotification.h"
#include "OstrelToolKit/UIElements/LoadingScreen/BasicLoadingScreen.h"
#include "ToolkitTestSupport.h"
#include "engine/Application.h"
#include "engine/FindObjects.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "sdk/Analytics/GameAnalytics.h"
#include "sdk/DebugConsole/ConsolePackage.h"

using namespace Ostrel;
using toolkit_test::AssetsCopy;
using toolkit_test::BusRecorder;
using toolkit_test::SdkCalls;

namespace {
// What the game hears and when, subscribed before the toolkit starts as the
// game's start-up does.
struct GameSide {
    // Names in the order of arrival. "Initialized" comes from the toolkit's own signal and not
    // from the bus, but it is added to the same list so that its place among the bus events can be
    // checked.
    std::vector<std::string> heard;
    std::vector<std::size_t> recordsWhenHeard;
    std::vector<engine::Connection> connections;
    int initialized = 0;
    engine::Connection initializedConnection;

    GameSide() {
        for (const char* name :
             {"RemoteConfigUpdated", "InterstitialShown", "InterstitialHidden", "RewardedRewardRecieved",
              "Start", "Win", "RemoteConfigInited", "InterstitialRequest", "InterstitialAvailabilityStatus",
              "RewardedRequest", "RewardedShown", "RewardedHidden", "RewardedAvailabilityStatus"}) {
            std::string n = name;
            // The handler captures this, so a GameSide must stay where it was built while its
            // connections are live. The name is captured as its own string copy.
            connections.push_back(EventsObserver::Instance().Connect(n, [this, n](ObservableData*) {
                heard.push_back(n);
                recordsWhenHeard.push_back(sdk::SdkEventLog::ReadAll().size());
            }));
        }
        initializedConnection = OstrelToolKit::Instance().Initialized.Connect([this] {
            ++initialized;
            heard.push_back("Initialized");
        });
    }
};

// Reduces the SDK log to short strings in log order, so that a test can compare a whole sequence
// at once. A GameAnalytics progression with status "Start" and progression02 "1" becomes
// "GA:progression:Start:1". Calls that match none of the three branches, such as SDK
// initialisation, are dropped.
std::vector<std::string> AnalyticsRecords() {
    std::vector<std::string> out;
    for (const auto& r : sdk::SdkEventLog::ReadAll()) {
        std::string service = r.value("service", "");
        std::string call = r.value("call", "");
        const auto& args = r["args"];
        if (service == "GameAnalytics" && call == "NewDesignEvent")
            out.push_back("GA:" + args.value("eventName", ""));
        else if (service == "GameAnalytics" && call == "NewProgressionEvent")
            out.push_back("GA:progression:" + args.value("status", "") + ":" +
                          args.value("progression02", ""));
        else if (service == "AppsFlyer" && call == "SendEvent")
            out.push_back("AF:" + args.value("eventName", ""));
    }
    return out;
}

bool Has(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}
// An absent string gives v.size(), which is larger than every real index.
std::size_t IndexOf(const std::vector<std::string>& v, const std::string& s) {
    return static_cast<std::size_t>(std::find(v.begin(), v.end(), s) - v.begin());
}

void WriteRemoteValues(const engine::TestHost& host, const engine::Json& values) {
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the caller goes on to Initilize().
    std::ofstream(host.dataDir() / "remote_config.json") << values.dump();
}

// Has to run before Initilize(), since start-up builds the screen from the template registered
// under this name.
void RegisterLoadingScreen(engine::TestHost& host) {
    host.engine().RegisterTemplate(engine::Template(
        "LoadingScreen", [](engine::GameObject& root) { root.AddComponent<BasicLoadingScreen>(); }));
}
} // namespace

// Follows one start-up through its three stages: before the call, during the wait, and after the
// end. Initilize() is called in the last two stages as well, to show that a repeated call neither
// replaces a manager nor counts another launch.
TEST(FacadeTest, OnlineStartUpRunsTheSdksInOrderAndHandsOverAtTheEnd) {
    engine::TestHost host;
    WriteRemoteValues(host, {{"inters_cd", "40"}, {"ab_testing", "groupB"}});
    engine::LogCapture log;
    GameSide game;
    auto& kit = OstrelToolKit::Instance();
    EXPECT_EQ(kit.adManager(), nullptr);
    // Readiness is also true before start-up has begun, so a true value alone does not mean that
    // the SDKs were started. It turns false once Initilize() has work to wait for.
    EXPECT_TRUE(kit.IsAllSdkReady());

    kit.Initilize();
    // The analytics initialiser waits a frame: managers exist on their placeholders.
    ASSERT_NE(kit.adManager(), nullptr);
    EXPECT_FALSE(kit.wasInitialized());
    EXPECT_FALSE(kit.IsAllSdkReady());
    EXPECT_FALSE(kit.adManager()->IsReady());
    EXPECT_EQ(kit.GameStatistic()->LaunchCount(), 1);
    // Kept so that the second call can be shown to leave the same manager in place. The ad systems
    // are later read through this pointer too, so the manager has to survive the change from
    // placeholders to the final systems.
    AdManager* ads = kit.adManager();
    kit.Initilize(); // still waiting: ignored, nothing doubled
    EXPECT_EQ(kit.adManager(), ads);
    EXPECT_EQ(kit.GameStatistic()->LaunchCount(), 1);

    ASSERT_TRUE(host.StepUntil([&] { return kit.wasInitialized(); }, 5.0));
    EXPECT_EQ(game.initialized, 1);
    EXPECT_TRUE(kit.IsAllSdkReady());
    // dynamic_cast crosses from one interface of the object to another. Equal pointers therefore
    // show that a single ad object serves as interstitial, rewarded and banner system.
    EXPECT_EQ(ads->RewardedSystem().get(), dynamic_cast<IRewardedAd*>(ads->InterstitialSystem().get()));
    EXPECT_EQ(ads->BannerSystem().get(), dynamic_cast<IBannerAd*>(ads->InterstitialSystem().get()));
    // Both settings objects are needed only while starting and must be released by the time
    // start-up ends.
    EXPECT_FALSE(SDKSettings::IsLoaded());
    EXPECT_FALSE(AnalyticsSettings::IsLoaded());

    auto calls = SdkCalls();
    EXPECT_LT(IndexOf(calls, "AppsFlyer.StartSDK"), IndexOf(calls, "GameAnalytics.Initialize"));
    EXPECT_TRUE(log.Contains("[SDKes] AppsFlyer Initilize"));
    EXPECT_TRUE(log.Contains("[SDKes] GameAnalytics Initilize"));
    // Key names in the key list begin with "GA_", so no log line may contain that text.
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.text.find("GA_"), std::string::npos) << line.text;

    // The analytics sources announce themselves later, one event each.
    EXPECT_FALSE(Has(game.heard, "RemoteConfigUpdated"));
    // Comparing the whole list also proves that no other subscribed event was raised during
    // start-up, and that the remote config manager reports before the toolkit does.
    EXPECT_EQ(game.heard, (std::vector<std::string>{"RemoteConfigInited", "Initialized"}));
    ASSERT_TRUE(host.StepUntil(
        [&] { return std::count(game.heard.begin(), game.heard.end(), "RemoteConfigUpdated") == 2; }, 10.0));
    // The file holds the text "40", and the getter returns the number 40, so the value is parsed
    // on its way from the remote source.
    EXPECT_EQ(RemoteConfigValues::inters_cd(), 40);
    EXPECT_EQ(DesignEvent::ABTestingGroup(), "groupB");

    kit.Initilize(); // finished: nothing happens again
    EXPECT_EQ(game.initialized, 1);
}

// Plays one finished level, the start of a second, an interstitial and a rewarded ad, then
// compares two separate orders: what the bus raised and what reached the analytics SDKs.
TEST(FacadeTest, ALevelRoundAndAnInterstitialProduceTheirBusEventsAndRecordsInOrder) {
    engine::TestHost host;
    host.engine().RegisterTemplate(
        engine::Template("RateUsView", [](engine::GameObject& root) { root.AddComponent<RateUsView>(); }));
    GameSide game;
    auto& kit = OstrelToolKit::Instance();
    kit.Initilize();
    ASSERT_TRUE(host.StepUntil([&] { return kit.wasInitialized(); }, 5.0));
    // Start-up has already raised events and may have sent records. The list is emptied and the
    // record count remembered, so that only the round below is compared.
    game.heard.clear();
    game.recordsWhenHeard.clear();
    std::size_t before = AnalyticsRecords().size();

    kit.analyticsManager()->SendLevelStart(1, 0, 1, "Regular");
    // These 20 seconds lie between start and completion and must come back as level_time "20" in
    // the completion record.
    host.AdvanceWallClock(20);
    kit.analyticsManager()->SendLevelCompleted();
    kit.analyticsManager()->SendLevelStart(2, 0, 2, "Regular");
    host.AdvanceWallClock(200);
    kit.adManager()->ShowInterstitialAd("in_middle_game");
    kit.adManager()->ShowRewardedAd(
        "next_sport_object", [] {}, [] {});

    // No frame is stepped between the ad calls and this check, so the whole chain from request
    // through shown and hidden to availability has to run inside the two calls.
    EXPECT_EQ(game.heard, (std::vector<std::string>{
                              "Start", "Win", "Start", "InterstitialRequest", "InterstitialShown",
                              "InterstitialHidden", "InterstitialAvailabilityStatus", "RewardedRequest",
                              "RewardedShown", "RewardedHidden", "RewardedAvailabilityStatus"}));
    auto records = AnalyticsRecords();
    records.erase(records.begin(), records.begin() + static_cast<long>(before));
    // Each step reaches GameAnalytics first and AppsFlyer second. The lists are not one to one: an
    // ad raises four bus events but produces three pairs of records, so the eleven events above
    // give nine pairs.
    EXPECT_EQ(records, (std::vector<std::string>{
                           "GA:progression:Start:1", "AF:level_start", "GA:progression:Complete:1",
                           "AF:level_finish", "GA:progression:Start:2", "AF:level_start",
                           "GA:video_ads_started", "AF:video_ads_started", "GA:video_ads_watch",
                           "AF:video_ads_watch", "GA:video_ads_available", "AF:video_ads_available",
                           "GA:video_ads_started", "AF:video_ads_started", "GA:video_ads_watch",
                           "AF:video_ads_watch", "GA:video_ads_available", "AF:video_ads_available"}));
    auto progressions = sdk::SdkEventLog::ReadAll("GameAnalytics", "NewProgressionEvent");
    auto complete = std::find_if(progressions.begin(), progressions.end(),
                                 [](const engine::Json& r) { return r["args"]["status"] == "Complete"; });
    ASSERT_NE(complete, progressions.end());
    EXPECT_EQ((*complete)["args"]["customFields"]["level_time"], "20");
    // Two levels were started but only one was won, and a start alone does not count.
    EXPECT_EQ(kit.GameStatistic()->SessionLevel(), 1);
}

// Without a network the game must not be held up, so Initialized is raised inside Initilize()
// before any AppsFlyer call, and once more when the SDKs have finished. A listener therefore has
// to cope with being called twice.
TEST(FacadeTest, OfflineStartRaisesInitializedBeforeTheFirstSdkAndAgainAtTheEnd) {
    engine::TestHost host;
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    GameSide game;
    auto& kit = OstrelToolKit::Instance();
    // -1 stands for "not raised yet". The handler writes only while the value is negative, so the
    // second raise cannot overwrite what the first one saw. A result of 0 then means raised with
    // no AppsFlyer call made, and -1 would mean never raised.
    int sdkCallsAtFirstRaise = -1;
    auto c = kit.Initialized.Connect([&] {
        if (sdkCallsAtFirstRaise < 0)
            sdkCallsAtFirstRaise = static_cast<int>(SdkCalls("AppsFlyer").size());
    });
    kit.Initilize();
    EXPECT_EQ(sdkCallsAtFirstRaise, 0);
    EXPECT_EQ(game.initialized, 1);
    EXPECT_TRUE(kit.wasInitialized()); // already, during the wait

    bool granted = false;
    host.AdvanceWallClock(200);
    kit.adManager()->ShowRewardedAd(
        "upgrade", [&] { granted = true; }, nullptr);
    EXPECT_FALSE(granted); // placeholders during the wait

    // wasInitialized() is already true here and would end the wait at once, so the real end of
    // start-up has to be read from IsAllSdkReady().
    ASSERT_TRUE(host.StepUntil([&] { return kit.IsAllSdkReady(); }, 5.0));
    EXPECT_EQ(game.initialized, 2);
    host.AdvanceSeconds(30);
    EXPECT_FALSE(Has(game.heard, "RemoteConfigUpdated")); // offline, the analytics values never arrive
}

// With no SDK selected for either source and an empty key list there is nothing to wait for, so
// the test steps no frame and start-up must be complete when the call returns.
TEST(FacadeTest, DummySourcesAndNoKeysFinishInsideInitilizeWithUpdatesBeforeInitialized) {
    AssetsCopy assets;
    assets.EditSdkSettings([](engine::Json& j) {
        j["_remoteConfigSettings"]["SelectedSDK"] = engine::Json::array();
        j["_remoteConfigSettings"]["SelectedABSDK"] = engine::Json::array();
    });
    engine::TestHost host(toolkit_test::HostOn(assets));
    assets.WriteKeyList({});
    GameSide game;
    auto& kit = OstrelToolKit::Instance();
    kit.Initilize();
    EXPECT_TRUE(kit.wasInitialized());
    // Both sources announce their update while they are being started, so the two updates come
    // first. In the online start-up they arrive after Initialized, so a game cannot rely on one
    // fixed order.
    EXPECT_EQ(game.heard, (std::vector<std::string>{"RemoteConfigUpdated", "RemoteConfigUpdated",
                                                    "RemoteConfigInited", "Initialized"}));
    EXPECT_FALSE(Has(SdkCalls(), "GameAnalytics.Initialize"));
    EXPECT_FALSE(Has(SdkCalls(), "AppsFlyer.InitSDK"));
}

TEST(FacadeTest, AThrowingInitializedHandlerStopsTheLaterHandlersAndOfflineTheRestOfStartUp) {
    for (bool online : {true, false}) {
        SCOPED_TRACE(online ? "online" : "offline");
        engine::TestHost host;
        if (!online)
            engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
        engine::LogCapture log;
        auto& kit = OstrelToolKit::Instance();
        int thrown = 0;
        int later = 0;
        auto first = kit.Initialized.Connect([&] {
            ++thrown;
            throw std::runtime_error("handler failed");
        });
        auto second = kit.Initialized.Connect([&] { ++later; });
        kit.Initilize();
        host.AdvanceSeconds(5);
        EXPECT_EQ(thrown, 1);
        EXPECT_EQ(later, 0);
        EXPECT_TRUE(kit.wasInitialized());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Start-up stopped"));
        EXPECT_FALSE(SDKSettings::IsLoaded());
        // Offline the raise came before the first initialiser: nothing after it ran.
        EXPECT_EQ(Has(SdkCalls(), "AppsFlyer.StartSDK"), online);
        EXPECT_EQ(kit.adManager()->IsReady(), online);
        EXPECT_EQ(kit.PushNotificationManager()->IsReady(), online);
    }
}

// GameAnalytics needs both of its keys. With one missing it is passed over without failing
// start-up, and AppsFlyer, whose key is present, still starts.
TEST(FacadeTest, AGameKeyWithoutASecretKeyLeavesAnalyticsUnstarted) {
    AssetsCopy assets;
    engine::TestHost host(toolkit_test::HostOn(assets));
    assets.WriteKeyList({{"AF_SdkKey", "af-dev"}, {"GA_GameKey", "ga-game"}});
    auto& kit = OstrelToolKit::Instance();
    kit.Initilize();
    EXPECT_TRUE(kit.wasInitialized());
    EXPECT_FALSE(Has(SdkCalls(), "GameAnalytics.Initialize"));
    EXPECT_TRUE(Has(SdkCalls(), "AppsFlyer.StartSDK"));
}

TEST(FacadeTest, AFailingInitialiserEndsStartUpButHidesTheScreenReleasesTheSettingsAndLogsNoKey) {
    AssetsCopy assets;
    engine::TestHost host(toolkit_test::HostOn(assets));
    assets.WriteKeyList({{"AF_SdkKey", "af-dev"}, {"GA_GameKey", "ga-game"}, {"GA_SecretKey", "s3cr3t-key"}});
    RegisterLoadingScreen(host);
    // The error text repeats the secret key on purpose: if start-up logged the message as it
    // stands, the loop over the log lines below would find it.
    sdk::GameAnalytics::Script().initializeError = "rejected secret s3cr3t-key";
    engine::LogCapture log;
    GameSide game;
    auto& kit = OstrelToolKit::Instance();
    kit.Initilize();
    EXPECT_EQ(engine::FindObjectOfType<BasicLoadingScreen>(), nullptr);
    EXPECT_FALSE(kit.wasInitialized());
    EXPECT_EQ(game.initialized, 0);
    // The managers exist after the failure, but they are not ready, so callers must check
    // readiness and not just for a null pointer.
    EXPECT_FALSE(kit.adManager()->IsReady());
    EXPECT_FALSE(kit.remoteConfigManager()->IsRemoteInitialized());
    EXPECT_FALSE(SDKSettings::IsLoaded());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Start-up stopped"));
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.text.find("s3cr3t-key"), std::string::npos) << line.text;
    kit.Initilize(); // nothing retries on its own; a new call may
}

TEST(FacadeTest, AnalyticsSettingsWithoutGooglePlayEndStartUpTheSameWay) {
    AssetsCopy assets;
    assets.EditAnalyticsSettings(
        [](engine::Json& j) { j["_platformsData"]["Datas"][0]["Platform"] = "IOS"; });
    engine::TestHost host(toolkit_test::HostOn(assets));
    engine::LogCapture log;
    auto& kit = OstrelToolKit::Instance();
    kit.Initilize();
    // The wait is for the error line, because wasInitialized() stays false on this path and would
    // use up the whole time limit.
    ASSERT_TRUE(
        host.StepUntil([&] { return log.Contains(engine::LogLevel::Error, "Start-up stopped"); }, 5.0));
    EXPECT_FALSE(kit.wasInitialized());
    EXPECT_FALSE(kit.analyticsManager()->IsReady());
    EXPECT_FALSE(kit.adManager()->IsReady());
    EXPECT_FALSE(AnalyticsSettings::IsLoaded());
}

TEST(FacadeTest, LoadingScreenCyclesOnRealTimeWhileTheSdksStart) {
    engine::TestHost host;
    RegisterLoadingScreen(host);
    // The text steps below take 0.8 seconds, which is 48 frames at 60 per second. A delay of 120
    // frames keeps the screen alive through all of them.
    sdk::GameAnalytics::Script().initializationDelayFrames = 120;
    // Scaled time stands still from here on, so the dots can advance only if the screen counts
    // unscaled time.
    engine::Time::SetTimeScale(0);
    auto& kit = OstrelToolKit::Instance();
    kit.Initilize();
    auto* screen = engine::FindObjectOfType<BasicLoadingScreen>();
    ASSERT_NE(screen, nullptr);
    // The first entry is the text right after creation. Each 0.2 seconds then adds a dot, and the
    // step after three dots goes back to none.
    std::vector<std::string> texts{screen->loadingText()};
    for (int i = 0; i < 4; ++i) {
        host.AdvanceSeconds(0.2);
        texts.push_back(screen->loadingText());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Loading", "Loading.", "Loading..", "Loading...", "Loading"}));
    ASSERT_TRUE(host.StepUntil([&] { return kit.wasInitialized(); }, 5.0));
    // The screen has to be gone one frame after start-up ends, not in the same frame.
    host.Step();
    EXPECT_EQ(engine::FindObjectOfType<BasicLoadingScreen>(), nullptr);
}

TEST(FacadeTest, ADisabledLoadingScreenIsNotShownThoughItsTemplateIsThere) {
    AssetsCopy assets;
    assets.EditSdkSettings(
        [](engine::Json& j) { j["_loadingScreenSettings"]["_isLoadingScreenEnabled"] = false; });
    engine::TestHost host(toolkit_test::HostOn(assets));
    RegisterLoadingScreen(host);
    sdk::GameAnalytics::Script().initializationDelayFrames = 30;
    auto& kit = OstrelToolKit::Instance();
    kit.Initilize();
    EXPECT_FALSE(kit.wasInitialized());
    EXPECT_EQ(engine::FindObjectOfType<BasicLoadingScreen>(), nullptr);
    ASSERT_TRUE(host.StepUntil([&] { return kit.wasInitialized(); }, 5.0));
}

TEST(FacadeTest, RemoteLevelRuleHoldsInterstitialsUntilTheLevelIsReached) {
    engine::TestHost host;
    WriteRemoteValues(host, {{"inters_uselvls", "true"}, {"inters_level", "2"}});
    auto& kit = OstrelToolKit::Instance();
    kit.Initilize();
    // Remote values can arrive after start-up has finished, so the wait is for the value itself.
    // The default passed in is false, which means that true can come only from the remote file.
    ASSERT_TRUE(host.StepUntil(
        [&] { return kit.remoteConfigManager()->TryGetValue<bool>("inters_uselvls", false); }, 10.0));
    host.AdvanceWallClock(500);
    EXPECT_FALSE(kit.AdsLimiter()->CanShowInter()); // no "Start" yet this run
    // Level 2 meets an inters_level of 2, so the limit includes the level it names.
    kit.analyticsManager()->SendLevelStart(2, 0, 2, "Regular");
    EXPECT_TRUE(kit.AdsLimiter()->CanShowInter());
}

TEST(FacadeTest, DebugConsoleOpensOncePerUpdateWhileTheSwitchIsOn) {
    // The host is built inside the loop, so each pass is a fresh run. The pass with the switch off
    // writes no remote file at all and covers the default.
    for (bool isDebug : {false, true}) {
        engine::TestHost host;
        if (isDebug)
            WriteRemoteValues(host, {{"IsDebug", "true"}});
        auto& kit = OstrelToolKit::Instance();
        kit.Initilize();
        host.AdvanceSeconds(6);
        // Two openings match the two RemoteConfigUpdated events of an online start, and 6 seconds
        // leave room for both.
        EXPECT_EQ(sdk::ConsolePackage::InitCount(), isDebug ? 2 : 0);
        EXPECT_EQ(sdk::ConsolePackage::OptionsInCategory("current_level").size(), isDebug ? 2u : 0u);
    }
}

TEST(FacadeTest, PushManagerIsReadyOnlyAfterStartUpAndLogsPushEvents) {
    engine::TestHost host;
    auto& kit = OstrelToolKit::Instance();
    kit.Initilize();
    EXPECT_FALSE(kit.PushNotificationManager()->IsReady());
    ASSERT_TRUE(host.StepUntil([&] { return kit.wasInitialized(); }, 5.0));
    EXPECT_TRUE(kit.PushNotificationManager()->IsReady());
    // Capturing begins after start-up, so the line can only come from the event raised next.
    engine::LogCapture log;
    EventsObserver::Instance().RaiseEvent("PushNotificationPushOpened",
                                          ObservableData{{"message", std::string("hi")}});
    EXPECT_TRUE(log.Contains("PushNotificationManager OnPushOpened"));
}

TEST(FacadeTest, EachPushEventWritesItsOwnLogLine) {
    engine::TestHost host;
    auto& kit = OstrelToolKit::Instance();
    kit.Initilize();
    ASSERT_TRUE(host.StepUntil([&] { return kit.wasInitialized(); }, 5.0));
    DevToDevPushNotificationListener listener;
    const struct {
        std::function<void()> raise;
        const char* line;
    } cases[] = {
        {[&] { listener.RaisePushOpened("hello"); }, "PushNotificationManager OnPushOpened"},
        {[&] { listener.RaisePushReceived("hi"); }, "PushNotificationManager OnPushReceived"},
        {[&] { listener.RaisePushRegistered(true, "t1"); },
         "PushNotificationManager OnPushRegisteredSuccess"},
        {[&] { listener.RaisePushRegistered(false, "t2"); }, "PushNotificationManager OnPushRegisteredError"},
    };
    for (const auto& c : cases) {
        engine::LogCapture log;
        c.raise();
        std::vector<std::string> lines;
        for (const auto& line : log.Lines())
            if (line.text.rfind("PushNotificationManager", 0) == 0)
                lines.push_back(line.text);
        EXPECT_EQ(lines, std::vector<std::string>{c.line});
    }
}

TEST(FacadeTest, AnUncreatableDataFolderDoesNotStopStartUp) {
    AssetsCopy assets;
    const auto blocker = assets.dir() / "not-a-folder";
    // A plain file takes the place of the parent folder, so creating a folder below it fails
    // whatever rights the user running the test has.
    std::ofstream(blocker) << "a file where the data folder should be";
    auto options = toolkit_test::HostOn(assets);
    options.dataDir = blocker / "data";
    // Capturing starts before the host is built, so that messages from its construction are caught
    // as well.
    engine::LogCapture log;
    engine::TestHost host(options);
    assets.WriteKeyList({{"AF_SdkKey", "af-dev"}, {"GA_GameKey", "ga-game"}, {"GA_SecretKey", "ga-secret"}});
    auto& kit = OstrelToolKit::Instance();
    kit.Initilize();
    ASSERT_TRUE(host.StepUntil([&] { return kit.wasInitialized(); }, 10.0));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Start-up stopped"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cannot create the data folder"));
    int eventLogErrors = 0;
    for (const auto& line : log.Lines())
        eventLogErrors += line.text.find("The event log cannot be written") != std::string::npos;
    EXPECT_EQ(eventLogErrors, 1); // once, however many records were lost
}
