/*
 * Checks when adverts may be shown, which callbacks and bus events a request produces, and how
 * placements are named. The fixture cases build the manager on placeholder adapters, swap in a
 * dummy live adapter when an advert has to run, and move the host's clock to open or close the
 * limiter. Results are read from the limiter, from events recorded off the shared bus and from
 * PlayerPrefs, which holds the played time and the on/off switches. The cases with remote values
 * go through the OstrelToolKit singleton instead and must write remote_config.json before
 * Initilize.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "OstrelToolKit/Runtime/Core/Ads/AdManager.h"
#include "OstrelToolKit/Runtime/Core/Ads/AdPlacementNameCreator.h"
#include "OstrelToolKit/Runtime/Core/Ads/AdsLimiter.h"
#include "OstrelToolKit/Runtime/Core/Analytics/AnalyticsManager.h"
#include "OstrelToolKit/Runtime/Core/Analytics/GameStatistic.h"
#include "OstrelToolKit/Runtime/Core/Infastructure/OstrelToolKit.h"
#include "OstrelToolKit/Runtime/Core/RemoteConfigs/RemoteConfigManager.h"
#include "OstrelToolKit/SDKImplementations/Dummy/DummyAdsImplementation.h"
#include "OstrelToolKit/SDKImplementations/Placeholders/NoInternetAds.h"
#include "ToolkitTestSupport.h"
#include "engine/PlayerPrefs.h"

using namespace Ostrel;
using toolkit_test::BusRecorder;

// The prefix follows the requested type and is left out when the name already contains it
// anywhere, so "x_ad_interstitial_y" stays as it is. Only the prefix of the requested type counts:
// "ad_rewarded_booster_menu" asked for as an interstitial gains a second one.
TEST(AdPlacementNameCreatorTest, PrefixesOnlyInterstitialAndRewardedNamesOnce) {
    struct Case {
        std::string placement;
        AdTypes type;
        std::string expected;
    };
    const Case cases[] = {
        {"in_middle_game", AdTypes::Interstitial, "ad_interstitial_in_middle_game"},
        {"booster_menu", AdTypes::Rewarded, "ad_rewarded_booster_menu"},
        {"ad_rewarded_booster_menu", AdTypes::Rewarded, "ad_rewarded_booster_menu"},
        {"x_ad_interstitial_y", AdTypes::Interstitial, "x_ad_interstitial_y"},
        {"ad_rewarded_booster_menu", AdTypes::Interstitial, "ad_interstitial_ad_rewarded_booster_menu"},
        {"upgrade", AdTypes::Banner, "upgrade"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AdPlacementNameCreator::GetPlacementName(c.placement, c.type), c.expected) << c.placement;
}

namespace {
// Tests compare the recorded list exactly, so an extra, missing or reordered event among these
// fails them.
const std::vector<std::string> kAdEvents = {
    "InterstitialRequest", "InterstitialShown", "InterstitialHidden", "InterstitialAvailabilityStatus",
    "RewardedRequest",     "RewardedShown",     "RewardedHidden",     "RewardedAvailabilityStatus"};

// The ads manager on its placeholders, with the local remote defaults
// (inters_seconds 150, inters_cd 30, inters_cd_rv 30).
class AdsTest : public ::testing::Test {
protected:
    AdsTest() {
        stats = std::make_shared<GameStatistic>();
        limiter = std::make_shared<AdsLimiter>();
        ads = std::make_shared<AdManager>(std::make_shared<NoInternetInterstitial>(),
                                          std::make_shared<NoInternetRewarded>(), limiter,
                                          std::make_shared<NoInternetBanner>(), stats);
    }
    // One dummy object fills the interstitial, rewarded and banner slots. Until this runs,
    // requests end at the placeholders.
    void GoLive() {
        auto live = std::make_shared<DummyAdsImplementation>();
        ads->SetImplementation(live, live, live);
    }
    void Wait(double seconds) { host.AdvanceWallClock(seconds); }

    // Declared first, so it is built before the toolkit objects below and destroyed after them.
    engine::TestHost host;
    std::shared_ptr<GameStatistic> stats;
    std::shared_ptr<AdsLimiter> limiter;
    std::shared_ptr<AdManager> ads;
};
} // namespace

TEST_F(AdsTest, FirstInterstitialWaitsForThePlayTimeThenCoolDownsAreStrict) {
    // The threshold of 150 is inclusive and each check adds to the stored time: 149 is refused,
    // then 149 + 1 = 150 passes.
    Wait(149);
    EXPECT_FALSE(limiter->CanShowInter());
    Wait(1);
    EXPECT_TRUE(limiter->CanShowInter());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("playedTime"), 150);

    GoLive();
    BusRecorder bus(kAdEvents);
    ads->ShowInterstitialAd("in_middle_game");
    // The dummy runs the whole advert inside the call, so all four events are recorded by the time
    // it returns.
    EXPECT_EQ(bus.raised, (std::vector<std::string>{"InterstitialRequest", "InterstitialShown",
                                                    "InterstitialHidden", "InterstitialAvailabilityStatus"}));
    // Elapsed time is cut to whole seconds and must exceed the cool-down: 30.5 counts as 30, which
    // is not more than 30, while 31.0 passes.
    Wait(30.5);
    EXPECT_FALSE(limiter->CanShowInter()); // 30 whole seconds: still cooling down
    Wait(0.5);
    EXPECT_TRUE(limiter->CanShowInter());
}

TEST_F(AdsTest, FrameSteppedFirstInterstitialAndCoolDownComeOnTheirSecond) {
    // Only frames of 1/60 s move the clock; the rule is asked once a second, as the level asks.
    auto secondsUntilItPasses = [this] {
        // The bound ends the loop if the rule never opens; -1 then fails the comparison.
        for (int second = 1; second <= 400; ++second) {
            // Sixty additions of 1/60 need not sum to exactly 1 in floating point, so a truncating
            // read could come a second late. The expected 150 and 31 rule that out.
            host.Step(60);
            if (limiter->CanShowInter())
                return second;
        }
        return -1;
    };
    EXPECT_EQ(secondsUntilItPasses(), 150);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("playedTime"), 150);
    GoLive();
    ads->ShowInterstitialAd("in_middle_game");
    EXPECT_EQ(secondsUntilItPasses(), 31); // more than 30 whole seconds
}

// The check itself stores the played time. The 100 kept from the first run plus 50 in the second
// make exactly the 150 needed, so losing the stored value would fail the last expectation.
TEST_F(AdsTest, PlayTimeCountsOnlyWhenReadAndKeepsAcrossRuns) {
    Wait(100.6);
    EXPECT_FALSE(limiter->IsFirstInterAvaliable());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("playedTime"), 100); // the fraction is lost at each read
    // The first run's objects are let go before the restart, the manager first because it was
    // given the other two.
    ads.reset();
    limiter.reset();
    stats.reset();
    host.Restart();
    AdsLimiter next;
    Wait(50);
    EXPECT_TRUE(next.IsFirstInterAvaliable());
}

// Both cool-downs are 30 s by default, so this shows that a rewarded advert starts one: closed
// after 10 s, open after 10 + 21 = 31 s. The case with separate remote values tells the two
// lengths apart.
TEST_F(AdsTest, RewardedAdvertRestartsTheCoolDownWithItsOwnLength) {
    Wait(200);
    ASSERT_TRUE(limiter->CanShowInter());
    GoLive();
    ads->ShowRewardedAd("booster_menu", nullptr, nullptr);
    Wait(10);
    EXPECT_FALSE(limiter->CanShowInter());
    Wait(21);
    EXPECT_TRUE(limiter->CanShowInter());
}

// ShowRewardedAd takes the completion callback before the closing one but runs them the other way
// round, and raises RewardedShown after both. A reward given on completion is therefore in place
// when listeners hear of the advert.
TEST_F(AdsTest, LiveRewardedRunsClosingThenCompletionThenItsEventsInsideTheRequest) {
    GoLive();
    std::vector<std::string> order;
    BusRecorder bus(kAdEvents);
    auto shown = EventsObserver::Instance().Connect("RewardedShown", [&](ObservableData* d) {
        // any_cast needs the exact stored type, so the payload must hold a std::string here, not a
        // string literal.
        order.push_back("shown:" + std::any_cast<std::string>(d->at("ad_placement")));
        EXPECT_EQ(std::any_cast<AdActionsEnum>(d->at("ad_watch_result")), AdActionsEnum::Watched);
        EXPECT_TRUE(std::any_cast<bool>(d->at("ad_availability_status")));
    });
    ads->ShowRewardedAd(
        "upgrade", [&] { order.push_back("completed"); }, [&] { order.push_back("closed"); });
    EXPECT_EQ(order, (std::vector<std::string>{"closed", "completed", "shown:ad_rewarded_upgrade"}));
    EXPECT_EQ(bus.raised, (std::vector<std::string>{"RewardedRequest", "RewardedShown", "RewardedHidden",
                                                    "RewardedAvailabilityStatus"}));
    EXPECT_FALSE(limiter->IsInterOffCD());
}

TEST_F(AdsTest, PlaceholdersAnnounceTheRequestAndShowNothing) {
    // 200 s is past the play-time threshold, so pacing cannot be what keeps the interstitial from
    // showing.
    Wait(200);
    BusRecorder bus(kAdEvents);
    bool called = false;
    ads->ShowRewardedAd(
        "upgrade", [&] { called = true; }, [&] { called = true; });
    ads->ShowInterstitialAd("in_middle_game");
    // With placeholders neither callback runs, so a caller must not wait for one to carry on.
    EXPECT_FALSE(called);
    EXPECT_EQ(bus.raised, (std::vector<std::string>{"RewardedRequest", "InterstitialRequest"}));
    EXPECT_FALSE(ads->IsReady());
}

// Only a stored 1 means on. A switched-off type drops the request before its request event, and
// neither callback runs.
TEST_F(AdsTest, SwitchesOtherThanOneTurnATypeOff) {
    Wait(200);
    GoLive();
    for (int stored : {0, 2, -1}) {
        engine::PlayerPrefs::SetInt("ads_inter_enabled", stored);
        engine::PlayerPrefs::SetInt("ads_rewarded_enabled", stored);
        BusRecorder bus(kAdEvents);
        bool called = false;
        ads->ShowInterstitialAd("in_middle_game");
        ads->ShowRewardedAd(
            "upgrade", [&] { called = true; }, [&] { called = true; });
        EXPECT_TRUE(bus.raised.empty()) << stored;
        EXPECT_FALSE(called) << stored;
    }
    // Overwrites the -1 left by the loop, which turns the type back on.
    ads->ChangeAdAvailability(AdTypes::Interstitial, true);
    EXPECT_TRUE(AdManager::IsInterEnabled());
    // For banners the switch also shows or hides the banner at once.
    ads->ChangeAdAvailability(AdTypes::Banner, true);
    EXPECT_TRUE(ads->BannerSystem()->IsBannerVisible());
    ads->ChangeAdAvailability(AdTypes::Banner, false);
    EXPECT_FALSE(ads->BannerSystem()->IsBannerVisible());
    // The fallback of 1 means a missing key would fail; the 0 must have been written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ads_banner_enabled", 1), 0);
}

TEST_F(AdsTest, AvailabilityNeedsTheSwitchTheAdapterAndThePacing) {
    EXPECT_FALSE(ads->IsAdAvailable(AdTypes::Rewarded, "upgrade")); // placeholders have nothing
    GoLive();
    EXPECT_TRUE(ads->IsAdAvailable(AdTypes::Rewarded, "upgrade"));
    EXPECT_TRUE(ads->IsAdAvailable(AdTypes::Banner, "bottom"));
    EXPECT_FALSE(ads->IsAdAvailable(AdTypes::Interstitial, "in_middle_game")); // no play time yet
    Wait(200);
    EXPECT_TRUE(ads->IsAdAvailable(AdTypes::Interstitial, "in_middle_game"));
    // All three types were available just before, so the switch alone makes the difference.
    for (AdTypes type : {AdTypes::Rewarded, AdTypes::Interstitial, AdTypes::Banner}) {
        ads->ChangeAdAvailability(type, false);
        EXPECT_FALSE(ads->IsAdAvailable(type, "any")) << static_cast<int>(type);
    }
    // A value outside the enum is answered with false, not with an exception.
    EXPECT_FALSE(ads->IsAdAvailable(static_cast<AdTypes>(7), "any"));
}

TEST_F(AdsTest, LevelStartFeedsTheLevelRuleAndABadPayloadThrows) {
    ObservableData start{
        {"level_number", 4}, {"level_cycle_number", 0}, {"level_index", 4}, {"level_type", std::string("R")}};
    // This raise must not throw: the numbers are ints and the type is a std::string. The text "4"
    // below is refused, and the handler's exception comes out of RaiseEvent to whoever raised the
    // event.
    EventsObserver::Instance().RaiseEvent("Start", &start);
    ObservableData bad{{"level_number", std::string("4")}};
    EXPECT_THROW(EventsObserver::Instance().RaiseEvent("Start", &bad), std::invalid_argument);
}

TEST(AdsLevelRuleTest, AStartWithoutAWholeLevelNumberThrowsInsideTheLimitersHandler) {
    engine::TestHost host;
    AdsLimiter limiter; // alone on the bus: no statistics to throw first
    ObservableData text{{"level_number", std::string("4")}};
    EXPECT_THROW(EventsObserver::Instance().RaiseEvent("Start", &text), std::invalid_argument);
    // A missing number gives the same exception type as one of the wrong type.
    ObservableData none{{"level_index", 4}};
    EXPECT_THROW(EventsObserver::Instance().RaiseEvent("Start", &none), std::invalid_argument);
}

// The level number is compared, not the index: with a first level of 3, number 3 at index 1 passes
// and number 1 at index 3 does not. That refusal follows a pass, so each start is judged afresh.
TEST(AdsLevelRuleTest, TheLastStartsLevelNumberMeetsTheRemoteFirstLevel) {
    struct Start {
        std::int32_t number, index;
        bool passes;
    };
    const struct {
        const char* remote;
        std::vector<Start> starts;
    } cases[] = {
        {R"({"inters_uselvls":"true","inters_level":"3"})",
         {{2, 3, false}, {3, 1, true}, {1, 3, false}, {4, 4, true}}},
        {R"({"inters_uselvls":"true"})", {{1, 2, false}, {2, 1, true}}}, // the local first level, 2
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remote);
        engine::TestHost host;
        // The temporary stream closes at the end of this statement, so the file is complete before
        // Initilize runs.
        std::ofstream(host.dataDir() / "remote_config.json") << c.remote;
        auto& kit = OstrelToolKit::Instance();
        kit.Initilize();
        // Remote values arrive over later frames. The fallback is false, so it cannot end the wait
        // by itself.
        ASSERT_TRUE(host.StepUntil(
            [&] { return kit.remoteConfigManager()->TryGetValue<bool>("inters_uselvls", false); }, 10.0));
        // Far past the play-time threshold, which leaves the level rule to decide.
        host.AdvanceWallClock(500);
        for (const auto& s : c.starts) {
            kit.analyticsManager()->SendLevelStart(s.number, 0, s.index, "Regular");
            EXPECT_EQ(kit.AdsLimiter()->CanShowInter(), s.passes) << s.number;
        }
        // Under the level rule the play time is neither asked nor counted.
        EXPECT_FALSE(engine::PlayerPrefs::HasKey("playedTime"));
    }
}

// The two lengths differ so that a mix-up shows: 11 s after a rewarded advert, 41 s after an
// interstitial, each one second more than configured.
TEST(AdsCoolDownTest, EachKindOfAdvertRestartsItsOwnRemoteCoolDown) {
    engine::TestHost host;
    std::ofstream(host.dataDir() / "remote_config.json") << R"({"inters_cd":"40","inters_cd_rv":"10"})";
    auto& kit = OstrelToolKit::Instance();
    kit.Initilize();
    ASSERT_TRUE(host.StepUntil(
        [&] { return kit.remoteConfigManager()->TryGetValue<int>("inters_cd", 0) == 40; }, 10.0));
    host.AdvanceWallClock(200);
    auto* limiter = kit.AdsLimiter();
    ASSERT_TRUE(limiter->CanShowInter());
    auto secondsUntilItPasses = [&] {
        for (int second = 1; second <= 100; ++second) {
            host.AdvanceWallClock(1);
            if (limiter->CanShowInter())
                return second;
        }
        return -1;
    };
    kit.adManager()->ShowRewardedAd("upgrade", nullptr, nullptr);
    EXPECT_EQ(secondsUntilItPasses(), 11);
    // The loop above has just seen the limiter open, so this interstitial is allowed.
    kit.adManager()->ShowInterstitialAd("in_middle_game");
    EXPECT_EQ(secondsUntilItPasses(), 41);
}

TEST(AdsAutoInterstitialTest, WinAsksForTheWinScreenInterstitialWhenTheSettingsSaySo) {
    toolkit_test::AssetsCopy assets;
    // The settings are edited before the host is built on the copy, so they are in place when the
    // manager is created.
    assets.EditSdkSettings([](engine::Json& j) { j["_adsSettings"]["automaticInterOnComleteLevel"] = true; });
    engine::TestHost host(toolkit_test::HostOn(assets));
    auto stats = std::make_shared<GameStatistic>();
    auto limiter = std::make_shared<AdsLimiter>();
    auto live = std::make_shared<DummyAdsImplementation>();
    AdManager ads(live, live, limiter, live, stats);
    host.AdvanceWallClock(200);
    std::vector<std::string> placements;
    auto c = EventsObserver::Instance().Connect("InterstitialRequest", [&](ObservableData* d) {
        placements.push_back(std::any_cast<std::string>(d->at("ad_placement")));
    });
    EventsObserver::Instance().RaiseEvent("Win", ObservableData{});
    // The win advert restarted the 30 s cool-down; 40 s clear it, so the request after Fail is not
    // held back.
    host.AdvanceWallClock(40);
    EventsObserver::Instance().RaiseEvent("Fail", ObservableData{});
    EXPECT_EQ(placements,
              (std::vector<std::string>{"ad_interstitial_on_win_screen", "ad_interstitial_on_lose_screen"}));
}
