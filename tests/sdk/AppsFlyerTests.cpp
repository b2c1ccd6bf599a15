/*
 * Runs the AppsFlyer class inside a simulated engine host and checks what reaches the listener and
 * what is written to the event log. A test sets the script or the network first, then calls
 * InitSDK with a listener and StartSDK. The conversion answer comes later, while the host's time
 * is advanced and the network is reachable. The AppsFlyer calls are static, so listener, script
 * and start state are shared between them rather than held by an object in the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/DataFiles.h"
#include "engine/TestHost.h"
#include "sdk/Attribution/AppsFlyer.h"
#include "sdk/Common/SdkEventLog.h"

using namespace engine;
using sdk::AppsFlyer;

namespace {
// Keeps one text per callback, prefixed by its kind, so a single vector shows both which callbacks
// ran and in what order.
struct Listener : sdk::IAppsFlyerConversionData {
    std::vector<std::string> heard;
    void OnConversionDataSuccess(const std::string& data) override { heard.push_back("success " + data); }
    void OnConversionDataFail(const std::string& error) override { heard.push_back("fail " + error); }
    void OnAppOpenAttribution(const std::string& data) override { heard.push_back("open " + data); }
    void OnAppOpenAttributionFailure(const std::string& error) override {
        heard.push_back("open-fail " + error);
    }
};

struct AppsFlyerTest : ::testing::Test {
    TestHost host;
    Listener listener;
    // Called by the tests rather than from SetUp, because some must change the script or the
    // network before the SDK starts.
    void Start() {
        AppsFlyer::SetIsDebug(false);
        AppsFlyer::InitSDK("dev-key-abcdef", "", &listener);
        AppsFlyer::StartSDK();
    }
};
} // namespace

TEST_F(AppsFlyerTest, ConversionDataFollowsTheStartWithoutRecordingTheKey) {
    AppsFlyer::Script().conversionDelayMs = 300;
    Start();
    EXPECT_TRUE(AppsFlyer::IsStarted());
    EXPECT_TRUE(listener.heard.empty());
    // 0.35 s is just past the scripted 300 ms. The listener was still empty straight after Start,
    // so the answer depends on time passing.
    host.AdvanceSeconds(0.35);
    ASSERT_EQ(listener.heard.size(), 1u);
    EXPECT_EQ(listener.heard[0].rfind("success {", 0), 0u);
    host.AdvanceSeconds(5);
    EXPECT_EQ(listener.heard.size(), 1u); // once per start

    auto text = DataFiles::ReadAllText(sdk::SdkEventLog::FileName).value_or("");
    // Searching the raw file finds the key in whatever field it was written; the record carries
    // the flag devKeySet in its place.
    EXPECT_EQ(text.find("dev-key-abcdef"), std::string::npos);
    auto init = sdk::SdkEventLog::ReadAll("AppsFlyer", "InitSDK");
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(init[0]["args"]["devKeySet"], true);
}

TEST(AppsFlyerScriptTest, ScriptedConversionAnswers) {
    struct Case {
        sdk::AppsFlyerConversionAnswer answer;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {sdk::AppsFlyerConversionAnswer::Fail, {"fail no data"}},
        {sdk::AppsFlyerConversionAnswer::None, {}},
    };
    for (const auto& c : cases) {
        // A new host and listener per case keep one case's answer out of the next. For None the
        // list must still be empty after 2 s.
        TestHost fresh;
        Listener heard;
        AppsFlyer::Script().conversionAnswer = c.answer;
        AppsFlyer::Script().conversionError = "no data";
        AppsFlyer::InitSDK("key", "", &heard);
        AppsFlyer::StartSDK();
        fresh.AdvanceSeconds(2);
        EXPECT_EQ(heard.heard, c.heard);
    }
}

TEST_F(AppsFlyerTest, ConversionWaitsForTheNetwork) {
    AppsFlyer::Script().conversionDelayMs = 100;
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    Start();
    // 5 s is far beyond the 100 ms delay, so the missing network is what holds the answer back.
    // Once it returns, 0.2 s is enough without another StartSDK.
    host.AdvanceSeconds(5);
    EXPECT_TRUE(listener.heard.empty());
    Application::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    host.AdvanceSeconds(0.2);
    EXPECT_EQ(listener.heard.size(), 1u);
}

TEST_F(AppsFlyerTest, WithoutAKeyNothingStartsAndEventsAreRejected) {
    AppsFlyer::InitSDK("", "", &listener);
    AppsFlyer::StartSDK();
    // A rejected event does not throw: it is still recorded, with the reason, which is why one
    // record is expected below.
    AppsFlyer::SendEvent("af_level_achieved3");
    host.AdvanceSeconds(2);
    EXPECT_FALSE(AppsFlyer::IsInitialized());
    EXPECT_FALSE(AppsFlyer::IsStarted());
    EXPECT_TRUE(listener.heard.empty());
    auto sent = sdk::SdkEventLog::ReadAll("AppsFlyer", "SendEvent");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["args"]["rejected"], "not started");
}

TEST_F(AppsFlyerTest, EventValuesKeepTheirOrder) {
    Start();
    // level_number before a is not alphabetical order, so a container that sorts its keys would
    // fail the text search below.
    AppsFlyer::SendEvent("level_finish", {{"level_number", "3"}, {"a", "x"}});
    auto sent = sdk::SdkEventLog::ReadAll("AppsFlyer", "SendEvent");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_FALSE(sent[0]["args"].contains("rejected"));
    auto text = DataFiles::ReadAllText(sdk::SdkEventLog::FileName).value_or("");
    EXPECT_NE(text.find(R"("values":{"level_number":"3","a":"x"})"), std::string::npos);
}

TEST_F(AppsFlyerTest, AppOpenAttributionReachesTheListener) {
    Start();
    // No time is advanced here: both deliveries reach the listener within the call.
    AppsFlyer::DeliverAppOpenAttribution("{\"link\":\"x\"}");
    AppsFlyer::DeliverAppOpenAttributionFailure("bad link");
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"open {\"link\":\"x\"}", "open-fail bad link"}));
}

TEST_F(AppsFlyerTest, ScriptedFailuresThrow) {
    AppsFlyer::Script().initError = "init down";
    EXPECT_THROW(AppsFlyer::InitSDK("key", "", &listener), std::runtime_error);
    // Without this the next InitSDK would throw as well, and the failure of StartSDK would not be
    // reached.
    AppsFlyer::Script().initError.clear();
    AppsFlyer::Script().startError = "start down";
    AppsFlyer::InitSDK("key", "", &listener);
    EXPECT_THROW(AppsFlyer::StartSDK(), std::runtime_error);
}
