/*
 * Exercises adapters that take an SDK's place without calling it, and checks that each stays
 * harmless: starts finish or wait as expected, ads are refused, values fall back and trackers
 * record nothing. The adapters are built directly and called through their interfaces. Some state
 * is static and shared by all tests, namely the start flags, the start and update signals and the
 * logger's sink, so a test that changes a flag or the sink puts it back. The last tests cover the
 * ProGuard rule file and the factory that decides whether a candidate object is used.
 */
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "OstrelToolKit/Runtime/Core/Analytics/AnalyticsImplementationFactory.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsObserver.h"
#include "OstrelToolKit/Runtime/Core/Utils/OstrelGamesLoger.h"
#include "OstrelToolKit/Runtime/Data/TrackersEnum.h"
#include "OstrelToolKit/SDKImplementations/Android/AndroidTune.h"
#include "OstrelToolKit/SDKImplementations/Applovin/ApplovingAds.h"
#include "OstrelToolKit/SDKImplementations/Applovin/ApplovingInit.h"
#include "OstrelToolKit/SDKImplementations/DevToDev/DevToDevBuildPipelineHelper.h"
#include "OstrelToolKit/SDKImplementations/DevToDev/DevToDevInit.h"
#include "OstrelToolKit/SDKImplementations/DevToDev/DevToDevPushNotification.h"
#include "OstrelToolKit/SDKImplementations/DevToDev/DevToDevRemoteConfig.h"
#include "OstrelToolKit/SDKImplementations/DevToDev/DevToDevTrackers.h"
#include "OstrelToolKit/SDKImplementations/DevToDev/DevToDevValues.h"
#include "OstrelToolKit/SDKImplementations/Firebase/FBDesignEventTracker.h"
#include "OstrelToolKit/SDKImplementations/Firebase/FBValues.h"
#include "OstrelToolKit/SDKImplementations/Firebase/FirebaseCrashlytics.h"
#include "OstrelToolKit/SDKImplementations/Firebase/FirebaseImpressionHandler.h"
#include "OstrelToolKit/SDKImplementations/Firebase/FirebaseInit.h"
#include "OstrelToolKit/SDKImplementations/Firebase/FirebaseRemoteConfig.h"
#include "OstrelToolKit/SDKImplementations/IOS/IOSAttInit.h"
#include "OstrelToolKit/SDKImplementations/ImplementationsFactory.h"
#include "OstrelToolKit/SDKImplementations/Pondak/PondakConfigHelper.h"
#include "OstrelToolKit/SDKImplementations/Pondak/PondakRemoteConfig.h"
#include "OstrelToolKit/SDKImplementations/Pondak/PondakValues.h"
#include "OstrelToolKit/SDKImplementations/Quorvel/QuorvelAds.h"
#include "OstrelToolKit/SDKImplementations/Quorvel/QuorvelInit.h"
#include "OstrelToolKit/SDKImplementations/Quorvel/QuorvelRateUs.h"
#include "OstrelToolKit/SDKImplementations/Quorvel/QuorvelTrackers.h"
#include "ToolkitTestSupport.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/TestHost.h"
#include "sdk/Common/SdkEventLog.h"

using namespace Ostrel;
using toolkit_test::BusRecorder;

namespace {
// What the toolkit's discarding logger was given while it lives.
struct ToolkitLog {
    std::vector<std::string> lines;
    OstrelGamesLoger::Sink previous;
    ToolkitLog() {
        // SetSink hands back the sink it replaces, and the destructor restores it, so nested
        // instances must end in reverse order, as scopes ensure. The new sink captures this, so
        // the object must not be copied or moved while it is installed.
        previous = OstrelGamesLoger::SetSink([this](bool, const std::string& m) { lines.push_back(m); });
    }
    ~ToolkitLog() { OstrelGamesLoger::SetSink(previous); }
    // Compares whole lines, so a message with extra text around the expected one does not count.
    bool Has(const std::string& line) const {
        for (const auto& l : lines)
            if (l == line)
                return true;
        return false;
    }
};

struct InitCase {
    const char* name;
    // A factory and not a finished object, so that each adapter is created only after both log
    // captures are listening.
    std::function<std::shared_ptr<ISDKInit>()> make;
    const char* line;
    bool engineLog; // else the toolkit's logger
};
} // namespace

TEST(PlaceholderInitTest, FinishAtOnceAndNameThemselvesWhereTheirTableSays) {
    const std::vector<InitCase> cases = {
        {"DevToDevInit", [] { return std::make_shared<DevToDevInit>(); }, "[SDKes] DevToDevInit Initilize",
         true},
        {"FirebaseInit", [] { return std::make_shared<FirebaseInit>(); }, "[SDKes] FirebaseApp Initilize",
         true},
        {"FirebaseCrashlytics", [] { return std::make_shared<FirebaseCrashlytics>(); },
         "[SDKes] FirebaseCrashlytics Initilize", true},
        {"FirebaseImpressionHandler", [] { return std::make_shared<FirebaseImpressionHandler>(); },
         "[SDKes] Firebase Analytics Initilize", true},
        {"IOSAttInit", [] { return std::make_shared<IOSAttInit>(); }, "[SDKes] IOS ATT Initilize", false},
        {"AndroidTune", [] { return std::make_shared<AndroidTune>(); }, "[SDKes] AndroidTune initialized",
         true},
        {"QuorvelInit", [] { return std::make_shared<QuorvelInit>(); }, "[SDKes] Quorvel Initilize", true},
        {"ApplovingInit", [] { return std::make_shared<ApplovingInit>(); }, "[SDKes] Applovin Initilize",
         true},
    };
    engine::TestHost host;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // New captures for each case keep a line logged by an earlier adapter from satisfying a
        // later one.
        engine::LogCapture engineLog;
        ToolkitLog toolkitLog;
        auto init = c.make();
        // ApplovingInit is left out here because its task waits for a start flag and would not be
        // complete. Its log line is still checked.
        if (std::string(c.name) != "ApplovingInit") {
            auto task = init->InitializeAsync();
            EXPECT_TRUE(task.IsCompletedSuccessfully());
        }
        init->DebugInitilize();
        // Both logs are checked in both directions: the line must be in the one named by the table
        // and absent from the other.
        EXPECT_EQ(engineLog.Contains(c.line), c.engineLog);
        EXPECT_EQ(toolkitLog.Has(c.line), !c.engineLog);
    }
    // None of them calls an outside service.
    EXPECT_TRUE(sdk::SdkEventLog::ReadAll().empty());
}

TEST(PlaceholderInitTest, ApplovingStoresConsentThenWaitsForAStartNobodyMakes) {
    engine::TestHost host;
    ApplovingInit init;
    // The flag is static, so this makes sure that no earlier test has left it set.
    ASSERT_FALSE(ApplovingInit::IsInitialized());
    ASSERT_EQ(engine::PlayerPrefs::GetInt("AcceptedConcent", 0), 0);
    auto task = init.InitializeAsync();
    // Consent is stored before the wait begins, so it is kept even though the task does not
    // finish.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AcceptedConcent", 0), 1);
    host.AdvanceSeconds(30);
    EXPECT_FALSE(task.IsCompleted());

    // Were the SDK to report its start, the wait would end on the next frame.
    ApplovingInit::SetInitialized(true);
    host.Step();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    auto again = init.InitializeAsync();
    // With the flag already set the task completes inside the call, and no frame is needed.
    EXPECT_TRUE(again.IsCompleted());
    // Put back for later tests, which would otherwise find the SDK started.
    ApplovingInit::SetInitialized(false);
}

TEST(PlaceholderInitTest, FirebaseStepsWaitOnTheAppStartOnlyWhileItHasNotHappened) {
    engine::TestHost host;
    // The signal is static and may already hold handlers, so the checks below compare with this
    // count and not with zero.
    const std::size_t before = FirebaseInit::OnInitComplete().Count();
    FirebaseCrashlytics crashlytics;
    FirebaseImpressionHandler impressions;
    EXPECT_TRUE(crashlytics.InitializeAsync().IsCompleted());
    EXPECT_TRUE(impressions.InitializeAsync().IsCompleted());
    // Neither step really waits: both tasks are complete, yet each has left one handler on the
    // signal, which makes two more than before.
    EXPECT_EQ(FirebaseInit::OnInitComplete().Count(), before + 2);
    FirebaseInit::OnInitComplete().Raise(); // the handlers do nothing

    FirebaseInit::SetInited(true);
    EXPECT_TRUE(crashlytics.InitializeAsync().IsCompleted());
    // Once the app counts as started, the step has no reason to subscribe, so the count stays the
    // same.
    EXPECT_EQ(FirebaseInit::OnInitComplete().Count(), before + 2);
    FirebaseInit::SetInited(false);
    // Removes the handlers left on the static signal, which would otherwise outlast this test.
    FirebaseInit::OnInitComplete().Clear();
}

TEST(PlaceholderAdsTest, NothingIsEverShownAndNoCallbackRuns) {
    engine::TestHost host;
    ToolkitLog log;
    BusRecorder bus({"InterstitialShown", "InterstitialHidden", "RewardedShown", "RewardedHidden"});
    ApplovingAds applovin;
    QuorvelAds quorvel;
    // The same two objects are seen through a different interface in each list, so the calls go
    // through the types that the ad manager works with.
    std::vector<IInterstial*> inters{&applovin, &quorvel};
    std::vector<IRewardedAd*> rewardeds{&applovin, &quorvel};
    int callbacks = 0;
    for (auto* ads : inters) {
        EXPECT_FALSE(ads->IsInterAvailable("in_middle_game"));
        ads->ShowInterstitial("ad_interstitial_in_middle_game");
    }
    for (auto* ads : rewardeds) {
        EXPECT_FALSE(ads->IsRewardedVideoReady());
        EXPECT_FALSE(ads->IsRewardedAvailable("upgrade"));
        ads->ShowRewarded(
            "ad_rewarded_upgrade", [&] { ++callbacks; }, [&] { ++callbacks; });
    }
    // Gives a delayed callback or event a second in which to appear before the checks that none
    // did.
    host.AdvanceSeconds(1);
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(bus.raised.empty());
    EXPECT_FALSE(applovin.IsAdAvaliable(AdTypes::Rewarded));
    // Quorvel's refusals are logged with the ad type, one line each for interstitial and rewarded.
    EXPECT_TRUE(log.Has("[Quorvel] Ad is not available! Type: Interstitial Result: False"));
    EXPECT_TRUE(log.Has("[Quorvel] Ad is not available! Type: Rewarded Result: False"));
}

TEST(PlaceholderAdsTest, OnlyApplovinsBannerFlagFollowsShowAndHide) {
    ToolkitLog log;
    ApplovingAds applovin;
    QuorvelAds quorvel;
    EXPECT_FALSE(applovin.IsBannerVisible());
    EXPECT_FALSE(applovin.IsBannerAvailable("banner"));
    applovin.ShowBanner();
    EXPECT_TRUE(applovin.IsBannerVisible());
    // Availability follows visibility: the banner counts as available only between ShowBanner and
    // HideBanner.
    EXPECT_TRUE(applovin.IsBannerAvailable("banner"));
    applovin.HideBanner();
    EXPECT_FALSE(applovin.IsBannerAvailable("banner"));

    quorvel.ShowBanner();
    EXPECT_FALSE(quorvel.IsBannerVisible());
    EXPECT_FALSE(quorvel.IsBannerAvailable("banner"));
    quorvel.HideBanner();
    // Comparing the whole log shows two things: Quorvel only logs the calls and changes no flag,
    // and ApplovingAds, used with the same log active, writes nothing.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"[Quorvel] Show Banner", "[Quorvel] Hide Banner"}));
}

TEST(PlaceholderRateUsTest, QuorvelNotesItsCreation) {
    ToolkitLog log;
    QuorvelRateUs rateUs;
    rateUs.ShowRateUS();
    // The log must hold exactly this line, so creating the object and calling ShowRateUS() produce
    // one message between them.
    EXPECT_EQ(log.lines, std::vector<std::string>{"[Quorvel] QuorvelRateUs created"});
}

TEST(PlaceholderRemoteConfigTest, DevToDevAndPondakAreInitialisedOnceStarted) {
    engine::TestHost host;
    DevToDevRemoteConfig devToDev;
    PondakRemoteConfig pondak;
    std::vector<IRemoteConfig*> sources{&devToDev, &pondak};
    for (auto* source : sources) {
        EXPECT_FALSE(source->IsInitialized());
        auto task = source->InitAsync();
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        EXPECT_TRUE(source->IsInitialized());
    }
    std::vector<bool> emptyPayloads;
    auto c = EventsObserver::Instance().Connect("RemoteConfigUpdated", [&](ObservableData* data) {
        // Tells an empty payload from a missing one: listeners receive a pointer, and both sources
        // must pass a real but empty object.
        emptyPayloads.push_back(data != nullptr && data->empty());
    });
    for (auto* source : sources)
        source->RaiseEventConfigUpdated();
    EXPECT_EQ(emptyPayloads, (std::vector<bool>{true, true}));
    // The handler refers to a local vector while the bus lives on, so it has to be disconnected
    // before the test returns.
    c.Disconnect();
}

TEST(PlaceholderRemoteConfigTest, DevToDevAnnouncesTheListenersUpdatesWhileItLives) {
    engine::TestHost host;
    BusRecorder bus({"RemoteConfigUpdated"});
    {
        // The inner scope destroys the source while the listener's static signal lives on. If the
        // source did not unsubscribe, the raise after the scope would call into a destroyed
        // object.
        DevToDevRemoteConfig source;
        [[maybe_unused]] auto task = source.InitAsync();
        [[maybe_unused]] auto again = source.InitAsync(); // a second start does not announce twice
        // The source subscribes when it is started, and passes the listener's update on to the bus
        // as RemoteConfigUpdated.
        DevToDevRemoteConfigListener::OnConfigUpdated().Raise();
        EXPECT_EQ(bus.raised.size(), 1u);
    }
    // A source that is gone is not called.
    DevToDevRemoteConfigListener::OnConfigUpdated().Raise();
    EXPECT_EQ(bus.raised.size(), 1u);
}

TEST(PlaceholderRemoteConfigTest, FirebaseNeverFinishesItsStart) {
    engine::TestHost host;
    FirebaseRemoteConfig source;
    auto task = source.InitAsync();
    host.AdvanceSeconds(30);
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_FALSE(source.IsInitialized());
    // The Pondak helper holds no JSON object, and asking it to update does not produce one.
    EXPECT_FALSE(PondakConfigHelper::GetJsonObject().has_value());
    PondakConfigHelper::UpdateConfig();
    EXPECT_FALSE(PondakConfigHelper::GetJsonObject().has_value());
}

namespace {
// Each getter class implements the interface for all four value types. The casts choose which one
// is called, and they compile only if the class really has that interface. The defaults are
// deliberately not zero, false or empty, so a getter that returned a blank value would be noticed.
template <class T> void ExpectDefaults(T& getter) {
    EXPECT_EQ(static_cast<IRemoteConfigValueGetter<std::int32_t>&>(getter).TryGetValue("inters_cd", 42), 42);
    EXPECT_EQ(static_cast<IRemoteConfigValueGetter<float>&>(getter).TryGetValue("gadsmeCd", 2.5f), 2.5f);
    EXPECT_EQ(static_cast<IRemoteConfigValueGetter<std::string>&>(getter).TryGetValue("ab_testing", "groupA"),
              "groupA");
    EXPECT_TRUE(static_cast<IRemoteConfigValueGetter<bool>&>(getter).TryGetValue("IsDebug", true));
}
} // namespace

TEST(PlaceholderValuesTest, EveryGetterButFirebasesIntGivesTheCallersDefault) {
    DevToDevBoolValue d1;
    DevToDevFloatValue d2;
    DevToDevIntValue d3;
    DevToDevStringValue d4;
    FBBoolValue f1;
    FBFloatValue f2;
    FBStringValue f3;
    PondakBoolValue p1;
    PondakFloatValue p2;
    PondakIntValue p3;
    PondakStringValue p4;
    ExpectDefaults(d1);
    ExpectDefaults(d2);
    ExpectDefaults(d3);
    ExpectDefaults(d4);
    ExpectDefaults(f1);
    ExpectDefaults(f2);
    ExpectDefaults(f3);
    ExpectDefaults(p1);
    ExpectDefaults(p2);
    ExpectDefaults(p3);
    ExpectDefaults(p4);
    // A default set beforehand is ignored: 7 is registered, but the 42 passed with the call is
    // what comes back.
    d3.SetDefaultValue("inters_cd", std::any(7));
    EXPECT_EQ(static_cast<IRemoteConfigValueGetter<std::int32_t>&>(d3).TryGetValue("inters_cd", 42), 42);
}

// This getter ignores the caller's default and converts one zero to each type: 0, 0.0f, false and
// the text "0". Code that reads through it cannot tell a missing value from a real zero.
TEST(PlaceholderValuesTest, FirebasesIntGivesZeroAsTheAskedType) {
    FBIntValue value;
    EXPECT_EQ(static_cast<IRemoteConfigValueGetter<std::int32_t>&>(value).TryGetValue("inters_cd", 30), 0);
    EXPECT_EQ(static_cast<IRemoteConfigValueGetter<float>&>(value).TryGetValue("gadsmeCd", 2.5f), 0.0f);
    EXPECT_FALSE(static_cast<IRemoteConfigValueGetter<bool>&>(value).TryGetValue("IsDebug", true));
    EXPECT_EQ(static_cast<IRemoteConfigValueGetter<std::string>&>(value).TryGetValue("ab_testing", "x"), "0");
}

// Each class name must match a member of the tracker enum, since settings refer to trackers by
// that member. Routing must still answer with a dummy for it, so these classes do nothing even
// when the settings select them.
TEST(PlaceholderTrackersTest, TheirNamesAreTrackerMembersThatRoutingNeverPicks) {
    const std::vector<std::shared_ptr<ITracker>> trackers = {
        std::make_shared<DTDCustomEventTracker>(),
        std::make_shared<DTDHardCurrencyTracker>(),
        std::make_shared<DTDLevelCompleteTracker>(),
        std::make_shared<DTDLevelFailTracker>(),
        std::make_shared<DTDLevelStartTracker>(),
        std::make_shared<DTDLevelUpTracker>(),
        std::make_shared<DTDSendCurrentBalance>(),
        std::make_shared<DTDSoftCurrencyTracker>(),
        std::make_shared<DTDTutorialCompleteTracker>(),
        std::make_shared<DTDTutorialStepTracker>(),
        std::make_shared<FBDesignEventTracker>(),
        std::make_shared<QuorvelDesignEventTracker>(),
        std::make_shared<QuorvelExtraLevelCompleteTracker>(),
        std::make_shared<QuorvelExtraLevelFailTracker>(),
        std::make_shared<QuorvelExtraLevelStartTracker>(),
        std::make_shared<QuorvelHardCurrencyTracker>(),
        std::make_shared<QuorvelLevelFailTracker>(),
        std::make_shared<QuorvelLevelFinishTracker>(),
        std::make_shared<QuorvelLevelStartTracker>(),
        std::make_shared<QuorvelRewardButtonAppearTracker>(),
        std::make_shared<QuorvelSoftCurrencyTracker>(),
        std::make_shared<QuorvelStageCompleteTracker>(),
        std::make_shared<QuorvelStageFailTracker>(),
        std::make_shared<QuorvelStageStartTracker>(),
        std::make_shared<QuorvelTutorialCompleteTracker>(),
        std::make_shared<QuorvelTutorialStepTracker>(),
    };
    engine::TestHost host;
    DesignEvent event;
    event.EventName = "level_start";
    for (const auto& tracker : trackers) {
        const std::string full = tracker->FullTypeName();
        // Asking for the full name of an empty name gives just the common prefix, which is then
        // cut off to leave the bare class name.
        const std::string prefix = ITracker::FullName("");
        // Searching backwards from position 0 can match only at the start, so this is a test for
        // "begins with".
        ASSERT_EQ(full.rfind(prefix, 0), 0u) << full;
        const std::string name = full.substr(prefix.size());
        SCOPED_TRACE(name);
        auto member = TrackersEnumFromName(name);
        ASSERT_TRUE(member.has_value());
        auto routed = AnalyticsImplementationFactory::CreateTrackersFromSettings(
            {*member}, AnalyticsImplementationFactory::TrackersImplementations());
        ASSERT_EQ(routed.size(), 1u);
        EXPECT_NE(routed[0]->FullTypeName().find("DummyEventTracker"), std::string::npos);
        // Called directly, past the routing, so that the empty log after the loop also shows that
        // the tracker itself sends nothing.
        tracker->TrackEvent(event);
    }
    EXPECT_TRUE(sdk::SdkEventLog::ReadAll().empty());
}

TEST(PlaceholderPushTest, DevToDevListenerRaisesThePushEvents) {
    struct Case {
        // The lambdas in the table take auto&, and this signature fixes their parameter as the
        // listener, so one table can hold calls with different arguments.
        std::function<void(DevToDevPushNotificationListener&)> call;
        std::string event;
        std::string key;
        std::string value;
    };
    const std::vector<Case> cases = {
        {[](auto& l) { l.RaisePushOpened("hello"); }, "PushNotificationPushOpened", "message", "hello"},
        {[](auto& l) { l.RaisePushReceived("hi"); }, "PushNotificationPushReceived", "message", "hi"},
        {[](auto& l) { l.RaisePushRegistered(true, "t1"); }, "PushNotificationPushRegisteredSuccess", "token",
         "t1"},
        {[](auto& l) { l.RaisePushRegistered(false, "t2"); }, "PushNotificationPushRegisteredError", "token",
         "t2"},
    };
    engine::TestHost host;
    DevToDevPushNotificationListener listener;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        std::string heard;
        // Only the event expected by this case is connected, so a push raised under another name
        // leaves heard empty and fails the comparison.
        auto conn = EventsObserver::Instance().Connect(c.event, [&](ObservableData* data) {
            ASSERT_NE(data, nullptr);
            // any_cast throws if the listener stored anything but a std::string, so the type is
            // checked along with the text.
            heard = std::any_cast<std::string>(data->at(c.key));
        });
        c.call(listener);
        EXPECT_EQ(heard, c.value);
        // heard belongs to this pass of the loop, so the handler must be gone before the next one
        // begins.
        conn.Disconnect();
    }
}

TEST(DevToDevBuildPipelineHelperTest, KeepsTheFilesLinesAndAddsOnlyTheMissingRules) {
    const std::string keep = "-keep class com.devtodev.** { *; }\n";
    const std::string dontwarn = "-dontwarn com.devtodev.**\n";
    struct Case {
        const char* name;
        std::optional<std::string> before; // none: no file yet
        std::string after;
    };
    // Rules already there are kept in place, and only missing ones are added at the end. A last
    // line without a newline gets one first, or the new rule would run into it. In the final case
    // the second rule is indented by two spaces and still counts as present, so it is not added
    // again.
    const Case cases[] = {
        {"no file", std::nullopt, keep + dontwarn},
        {"empty file", "", keep + dontwarn},
        {"the project's own rules", "-keep class com.game.** { *; }\n",
         "-keep class com.game.** { *; }\n" + keep + dontwarn},
        {"no newline at the end", "-dontwarn com.game.**", "-dontwarn com.game.**\n" + keep + dontwarn},
        {"one rule there already", "# ours\n" + dontwarn, "# ours\n" + dontwarn + keep},
        {"both there already", keep + "-keep class com.game.** { *; }\n  " + dontwarn,
         keep + "-keep class com.game.** { *; }\n  " + dontwarn},
    };
    // The process id in the name keeps test runs at the same time from sharing a folder.
    const auto root = std::filesystem::temp_directory_path() / ("lg-proguard-" + std::to_string(::getpid()));
    const auto file = root / DevToDevBuildPipelineHelper::ProguardPath;
    auto read = [&] {
        // Binary mode avoids any newline conversion, so the comparison covers the exact bytes.
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    for (const Case& c : cases) {
        // Every case starts without a folder. When the case has no file, not even the parent
        // folders exist, and CreateProguard has to create them.
        std::filesystem::remove_all(root);
        if (c.before) {
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file, std::ios::binary) << *c.before;
        }
        DevToDevBuildPipelineHelper::CreateProguard(root);
        EXPECT_EQ(read(), c.after) << c.name;
        DevToDevBuildPipelineHelper::CreateProguard(root); // a second run adds nothing
        EXPECT_EQ(read(), c.after) << c.name;
    }
    std::filesystem::remove_all(root);
}

TEST(PlaceholderFactoryTest, APlaceholderCandidateIsTakenWhereItFitsTheInterface) {
    auto quorvel = std::make_shared<QuorvelAds>();
    // The factory must return the candidate itself and not a copy. The cast is needed because the
    // ad interfaces are separate bases of one object and can have different addresses.
    EXPECT_EQ(ImplementationsFactory::CreateInterstitialImplementation(quorvel).get(),
              static_cast<IInterstial*>(quorvel.get()));
    EXPECT_EQ(ImplementationsFactory::CreateRewardedImplementation(quorvel).get(),
              static_cast<IRewardedAd*>(quorvel.get()));
    EXPECT_EQ(ImplementationsFactory::CreateBannerImplementation(quorvel).get(),
              static_cast<IBannerAd*>(quorvel.get()));
    auto rateUs = std::make_shared<QuorvelRateUs>();
    EXPECT_EQ(ImplementationsFactory::CreateRateUsImplementation(rateUs).get(), rateUs.get());

    // A candidate of another kind gives the live default.
    auto notAds = std::make_shared<DevToDevInit>();
    // DevToDevInit implements no ad interface, so the factory falls back to the dummy ads.
    // dynamic_cast gives null for any other type, so the check also fixes which fallback it is.
    EXPECT_NE(dynamic_cast<DummyAdsImplementation*>(
                  ImplementationsFactory::CreateRewardedImplementation(notAds).get()),
              nullptr);
    // The same QuorvelAds object that was accepted for ads is refused here, so the choice depends
    // on the interface asked for and not on the candidate alone.
    EXPECT_NE(
        dynamic_cast<GooglePlayRateUs*>(ImplementationsFactory::CreateRateUsImplementation(quorvel).get()),
        nullptr);
}
