/*
 * Exercises the GameAnalytics class in a simulated engine: remote values, event recording, key
 * handling, the tracking prompt and scripted failures. Tests set Script() or Settings() first and
 * then call Initialize, since events sent earlier are rejected and remote values are not ready
 * before it. Results are read back through the getters, a listener, or the records in SdkEventLog.
 * The state sits behind static calls and is reset when the host restarts its engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/DataFiles.h"
#include "engine/Log.h"
#include "engine/TestHost.h"
#include "sdk/Analytics/GameAnalytics.h"
#include "sdk/Common/SdkEventLog.h"

using namespace engine;
using sdk::GameAnalytics;

namespace {
struct GameAnalyticsTest : ::testing::Test {
    TestHost host;
    void Online(bool online) {
        Application::SetInternetReachability(online ? NetworkReachability::ReachableViaLocalAreaNetwork
                                                    : NetworkReachability::NotReachable);
    }
};

// The texts equal those of sdk::ToString for the same answers, which lets the prompt test compare
// the two directly.
struct Listener : sdk::IGATrackingAuthorizationListener {
    std::vector<std::string> heard;
    void OnTrackingAuthorized() override { heard.push_back("Authorized"); }
    void OnTrackingDenied() override { heard.push_back("Denied"); }
    void OnTrackingNotDetermined() override { heard.push_back("NotDetermined"); }
    void OnTrackingRestricted() override { heard.push_back("Restricted"); }
};

// Ties a listener's life to the engine: Object::Destroy ends it, which the SDK has to notice
// before it calls back. A plain Listener has no such link.
class ListenerComponent : public Component, public Listener {};
} // namespace

TEST_F(GameAnalyticsTest, RemoteValuesArriveAfterTheDelayAndAnswerWithFallbacks) {
    DataFiles::WriteAllText(GameAnalytics::RemoteConfigFileName,
                            R"({"inters_cd":"45","IsDebug":true,"n":7})");
    GameAnalytics::Script().remoteConfigsDelayMs = 1000;
    // Asking before Initialize is allowed and gives the fallback.
    EXPECT_EQ(GameAnalytics::GetRemoteConfigsValueAsString("inters_cd", "30"), "30");

    GameAnalytics::Initialize();
    // 0.9 s is short of the 1000 ms delay, and the 0.2 s further down passes it. In between, the
    // fallback 30 is still given although the file already holds 45.
    host.AdvanceSeconds(0.9);
    EXPECT_FALSE(GameAnalytics::IsRemoteConfigsReady());
    EXPECT_EQ(GameAnalytics::GetRemoteConfigsValueAsString("inters_cd", "30"), "30");
    host.AdvanceSeconds(0.2);
    ASSERT_TRUE(GameAnalytics::IsRemoteConfigsReady());

    EXPECT_EQ(GameAnalytics::GetRemoteConfigsValueAsString("inters_cd", "30"), "45");
    EXPECT_EQ(GameAnalytics::GetRemoteConfigsValueAsString("IsDebug"),
              "true"); // non-texts as their JSON text
    EXPECT_EQ(GameAnalytics::GetRemoteConfigsValueAsString("n"), "7");
    EXPECT_EQ(GameAnalytics::GetRemoteConfigsValueAsString("missing", "d"), "d");
    // With no fallback given, a missing key is nullopt, which callers can tell apart from an empty
    // text.
    EXPECT_EQ(GameAnalytics::GetRemoteConfigsValueAsString("missing"), std::nullopt);
}

TEST_F(GameAnalyticsTest, RemoteValuesNeverBecomeReadyOffline) {
    GameAnalytics::Script().remoteConfigsDelayMs = 500;
    // The values come from the script here, so no remote config file is written.
    GameAnalytics::Script().remoteValues = std::map<std::string, std::string>{{"k", "v"}};
    Online(false);
    GameAnalytics::Initialize();
    // These 10 s are twenty times the delay, yet they count for nothing because the network is
    // off.
    host.AdvanceSeconds(10);
    EXPECT_FALSE(GameAnalytics::IsRemoteConfigsReady());
    EXPECT_EQ(GameAnalytics::GetRemoteConfigsValueAsString("k", "fallback"), "fallback");

    // Only online time counts towards the delay.
    Online(true);
    // 0.4 s online is still below 500 ms; the next 0.2 s brings the online total to 0.6 s.
    host.AdvanceSeconds(0.4);
    EXPECT_FALSE(GameAnalytics::IsRemoteConfigsReady());
    host.AdvanceSeconds(0.2);
    EXPECT_TRUE(GameAnalytics::IsRemoteConfigsReady());
    // Once fetched they stay, also offline.
    Online(false);
    EXPECT_EQ(GameAnalytics::GetRemoteConfigsValueAsString("k"), "v");
}

TEST_F(GameAnalyticsTest, NotReadyBeforeInitializeOrWhenScriptedDown) {
    // With no delay to wait for, the missing Initialize is the reason for the first false, and
    // remoteConfigsNeverReady for the second.
    GameAnalytics::Script().remoteConfigsDelayMs = 0;
    EXPECT_FALSE(GameAnalytics::IsRemoteConfigsReady());
    GameAnalytics::Script().remoteConfigsNeverReady = true;
    GameAnalytics::Initialize();
    host.AdvanceSeconds(30);
    EXPECT_FALSE(GameAnalytics::IsRemoteConfigsReady());
}

TEST_F(GameAnalyticsTest, UnreadableRemoteFileGivesNoValuesAndAWarning) {
    // The JSON array is cut off, so parsing fails.
    DataFiles::WriteAllText(GameAnalytics::RemoteConfigFileName, "[1,2");
    GameAnalytics::Script().remoteConfigsDelayMs = 0;
    LogCapture log;
    GameAnalytics::Initialize();
    // Ready means that the fetch is over, not that it brought values. Code waiting for it
    // therefore goes on and gets its fallbacks. With a zero delay this holds right after
    // Initialize, without a frame.
    EXPECT_TRUE(GameAnalytics::IsRemoteConfigsReady());
    EXPECT_EQ(GameAnalytics::GetRemoteConfigsValueAsString("inters_cd", "30"), "30");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "remote_config.json"));
}

TEST_F(GameAnalyticsTest, KeysAreNeverRecorded) {
    auto& settings = GameAnalytics::Settings();
    settings.useManualSessionHandling = false;
    settings.usePlayerSettingsBuildNumber = true;
    // AddPlatform returns the index that the key setters take; adding the same platform again
    // returns the existing index.
    int android = settings.AddPlatform(RuntimePlatform::Android);
    EXPECT_EQ(settings.AddPlatform(RuntimePlatform::Android), android); // not added twice
    settings.UpdateGameKey(android, "game-key-0123456789");
    settings.UpdateSecretKey(android, "secret-key-9876543210");
    // One platform was added, so the next index is outside the list and the setter throws instead
    // of growing it.
    EXPECT_THROW(settings.UpdateGameKey(android + 1, "x"), std::out_of_range);

    LogCapture log;
    GameAnalytics::Initialize();
    EXPECT_TRUE(GameAnalytics::IsInitializationCalled());

    auto records = sdk::SdkEventLog::ReadAll("GameAnalytics", "Initialize");
    ASSERT_EQ(records.size(), 1u);
    // The record says that keys are configured without holding them. The raw file is searched as
    // well, so a key in any other field would also be found.
    EXPECT_EQ(records[0]["args"]["keysConfigured"], true);
    EXPECT_EQ(records[0]["args"]["usePlayerSettingsBuildNumber"], true);
    auto text = DataFiles::ReadAllText(sdk::SdkEventLog::FileName).value_or("");
    EXPECT_EQ(text.find("game-key-0123456789"), std::string::npos);
    EXPECT_EQ(text.find("secret-key-9876543210"), std::string::npos);
    // The log is a second way out for a key, so its captured lines are checked too.
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.text.find("secret-key"), std::string::npos);
}

TEST_F(GameAnalyticsTest, EventsAreRecordedInOrderAndBadOnesRejected) {
    // Sent before Initialize on purpose: it is refused but still takes the first record. With
    // Initialize and the four later events that makes the six records, so the indexes below follow
    // the order of the calls.
    GameAnalytics::NewDesignEvent("too_early");
    GameAnalytics::Initialize();
    OrderedJson fields = {{"level_number", "3"}, {"level_time", "12"}, {"a", "1"}};
    GameAnalytics::NewProgressionEvent(sdk::GAProgressionStatus::Complete, "World", "3", "Phase", fields);
    // The second part is empty while the third is set, a gap that gets the event rejected.
    GameAnalytics::NewProgressionEvent(sdk::GAProgressionStatus::Start, "World", "", "Phase");
    GameAnalytics::NewDesignEvent("level_start", {{"z", "1"}, {"a", "2"}});
    GameAnalytics::NewAdEvent(static_cast<sdk::GAAdAction>(7), sdk::GAAdType::RewardedVideo, "dummy",
                              "OnRoulette");

    auto records = sdk::SdkEventLog::ReadAll("GameAnalytics");
    ASSERT_EQ(records.size(), 6u);
    EXPECT_EQ(records[0]["args"]["rejected"], "not initialised");
    const auto& progression = records[2]["args"];
    EXPECT_FALSE(progression.contains("rejected"));
    EXPECT_EQ(progression["status"], "Complete");
    EXPECT_EQ(progression["progression02"], "3");
    // The line keeps the fields in the order given.
    auto line = DataFiles::ReadAllText(sdk::SdkEventLog::FileName).value_or("");
    // The raw text is searched because the order of fields is the point: a comes last here and
    // would come first if the keys were sorted.
    EXPECT_NE(line.find(R"("level_number":"3","level_time":"12","a":"1")"), std::string::npos);
    EXPECT_EQ(records[3]["args"]["rejected"], "third progression part without a second");
    EXPECT_EQ(records[4]["call"], "NewDesignEvent");
    EXPECT_EQ(records[5]["args"]["action"], "7"); // unnamed actions pass as numbers
    EXPECT_EQ(records[5]["args"]["type"], "RewardedVideo");
}

TEST_F(GameAnalyticsTest, TrackingPromptGivesEachScriptedAnswer) {
    for (auto answer :
         {sdk::GATrackingAuthorization::Authorized, sdk::GATrackingAuthorization::Denied,
          sdk::GATrackingAuthorization::NotDetermined, sdk::GATrackingAuthorization::Restricted}) {
        // A new listener for each answer, so the comparison also proves that exactly one callback
        // ran.
        Listener listener;
        GameAnalytics::Script().trackingAnswer = answer;
        // No delay is scripted, so the answer arrives before the call returns.
        GameAnalytics::RequestTrackingAuthorization(&listener);
        EXPECT_EQ(listener.heard, std::vector<std::string>{sdk::ToString(answer)});
    }
}

TEST_F(GameAnalyticsTest, DelayedTrackingAnswerSkipsADestroyedListener) {
    GameAnalytics::Script().trackingAnswerDelayMs = 500;
    // Not a component, so the engine does not track its life; it has to outlive the request, which
    // it does as a local of this test.
    Listener plain;
    GameAnalytics::RequestTrackingAuthorization(&plain);
    auto* component = GameObject::Create("GA")->AddComponent<ListenerComponent>();
    GameAnalytics::RequestTrackingAuthorization(component);
    EXPECT_TRUE(plain.heard.empty());
    // Both requests are due after 500 ms, and both listeners are still alive, so each hears one
    // answer.
    host.AdvanceSeconds(0.6);
    EXPECT_EQ(plain.heard.size(), 1u);
    EXPECT_EQ(component->heard.size(), 1u);

    GameAnalytics::RequestTrackingAuthorization(component);
    // Destroyed while its second request is pending, so the SDK must check the component again
    // when the answer is due, not just when it is asked.
    Object::Destroy(component->gameObject());
    host.AdvanceSeconds(0.6); // would be a use after free if it were called
    EXPECT_EQ(plain.heard.size(), 1u);
}

TEST_F(GameAnalyticsTest, ScriptedInitializationFailureAndDelay) {
    GameAnalytics::Script().initializeError = "boom";
    EXPECT_THROW(GameAnalytics::Initialize(), std::runtime_error);
    // A failed Initialize leaves no trace in this flag, and after the error is cleared the same
    // call can be repeated.
    EXPECT_FALSE(GameAnalytics::IsInitializationCalled());

    GameAnalytics::Script().initializeError.clear();
    GameAnalytics::Script().initializationDelayFrames = 2;
    GameAnalytics::Initialize();
    EXPECT_FALSE(GameAnalytics::IsInitializationCalled());
    // The flag turns true after the two scripted frames, not when Initialize returns.
    host.Step(2);
    EXPECT_TRUE(GameAnalytics::IsInitializationCalled());
}

TEST_F(GameAnalyticsTest, ANewEngineStartsClean) {
    GameAnalytics::Script().remoteConfigsDelayMs = 0;
    GameAnalytics::SubscribeToImpressionReports();
    GameAnalytics::Initialize();
    EXPECT_TRUE(GameAnalytics::IsRemoteConfigsReady());
    // Everything set above must go with the old engine: the initialised state, the fetched values,
    // the subscription and the script.
    host.Restart();
    EXPECT_FALSE(GameAnalytics::IsInitializationCalled());
    EXPECT_FALSE(GameAnalytics::IsRemoteConfigsReady());
    EXPECT_FALSE(GameAnalytics::IsSubscribedToImpressionReports());
    // Compared with a newly built script, so the test needs no copy of the default value.
    EXPECT_EQ(GameAnalytics::Script().remoteConfigsDelayMs, sdk::GameAnalyticsScript{}.remoteConfigsDelayMs);
}
