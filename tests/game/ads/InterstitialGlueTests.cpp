#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "OstrelToolKit/Runtime/Core/Ads/AdManager.h"
#include "OstrelToolKit/Runtime/Core/Infastructure/OstrelToolKit.h"
#include "OstrelToolKit/SDKImplementations/Placeholders/NoInternetAds.h"
#include "Scripts/Configs/MainGameConfig.h"
#include "Scripts/Global/GlobalVariables.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/Infrastructure/States/LevelState.h"
#include "Scripts/Level/LevelManager.h"
#include "Scripts/MyServices/Boosters/BoostersService.h"
#include "Scripts/MyServices/Currency/CurrencyService.h"
#include "Scripts/MyServices/Rewards/FloatingReward.h"
#include "Scripts/MyServices/Screens/ScreensService.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "Scripts/Sdks/AdPlacement.h"
#include "Scripts/Sdks/AdsWrap.h"
#include "Scripts/Sdks/InternetConnectionTracker.h"
#include "Scripts/UI/Screens/AdNotifierScreen/AdNotifierScreen.h"
#include "Scripts/UI/Screens/BoosterOfferScreen/BoosterOfferScreen.h"
#include "e2e/GameHost.h"
#include "engine/Application.h"
#include "engine/FindObjects.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/UI/Text.h"
#include "game/ads/AdsTestSupport.h"
#include "sdk/Analytics/GameAnalytics.h"
#include "sdk/Common/SdkEventLog.h"

namespace {
using ads_test::InterstitialEvents;

const std::string Request = "InterstitialRequest";
const std::string Shown = "InterstitialShown";
const std::string Hidden = "InterstitialHidden";
const std::string Availability = "InterstitialAvailabilityStatus";
// Both numbers go to the game as remote values and also set the tests' time windows, so a change
// here moves the two together.
constexpr int IntersCd = 10;
constexpr int NotifierSeconds = 2;

CurrencyService& Currency() {
    return *AllServices::Container().Single<CurrencyService>();
}

// Gives null when no notifier screen is registered instead of dereferencing it.
AdNotifier* Notifier() {
    AdNotifierScreen* screen = AdsWrap::adNotifierScreen();
    return screen ? screen->AdNotifier() : nullptr;
}

// The real game in its level, with the remote values the stand-in hands out.
class AdsGame {
public:
    // The strategy goes in as decimal text, as remote values are strings. They are scripted here
    // so that they are in place before EnterLevel steps the game towards its level.
    explicit AdsGame(int strategy, bool online = true) : game(online) {
        sdk::GameAnalytics::Script().remoteValues =
            std::map<std::string, std::string>{{"ad_and_shop", std::to_string(strategy)},
                                               {"inters_cd", std::to_string(IntersCd)},
                                               {"inters_seconds", "0"},
                                               {"ad_notifier_cd", std::to_string(NotifierSeconds)}};
    }

    // Reports failure by its result rather than by an assertion, so the caller's ASSERT_TRUE ends
    // the test itself and not just this helper.
    bool EnterLevel() {
        if (!game.StepUntilState<LevelState>(30))
            return false;
        // The level's conductor runs the interstitial timer and pays the level's adverts.
        if (!engine::FindObjectOfType<LevelManager>())
            engine::GameObject::Create("LevelManager")->AddComponent<LevelManager>()->Init();
        // A LevelManager is created only when the scene brought none; a second one would run a
        // second timer and spoil the counts.
        return engine::FindObjectOfType<LevelManager>() != nullptr;
    }

    bool StepUntil(const std::function<bool()>& predicate, double seconds) {
        return game.host().StepUntil(predicate, seconds);
    }
    void Advance(double seconds) { game.host().AdvanceSeconds(seconds); }

    e2e::GameHost game;
};

// The interstitial analytics events the stand-ins received, in order.
std::vector<std::string> AdAnalytics() {
    // The names are searched for in the record's whole dumped text, so it doesn't matter which
    // field holds them. Records of other services and other placements are skipped first.
    std::vector<std::string> names;
    for (const auto& record : sdk::SdkEventLog::ReadAll()) {
        if (record.value("service", "") != "GameAnalytics")
            continue;
        const std::string text = record.dump();
        if (text.find("ad_interstitial_in_middle_game") == std::string::npos)
            continue;
        for (const char* name : {"video_ads_started", "video_ads_watch", "video_ads_available"})
            if (text.find(name) != std::string::npos)
                names.push_back(name);
    }
    return names;
}
} // namespace

TEST(InterstitialGlueTest, TheLevelTimerPaysTheInterstitialOfEveryStrategy) {
    // Strategies 0 and 4 show the advert with no countdown and no payment, 1 and 3 announce and
    // pay money, and 2 announces and pays a part of a ticket.
    const struct {
        int strategy;
        bool countdown;
        bool money;
        bool ticketPart;
    } cases[] = {{0, false, false, false},
                 {1, true, true, false},
                 {2, true, false, true},
                 {3, true, true, false},
                 {4, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("strategy " + std::to_string(c.strategy));
        // A fresh game for each strategy restarts the timer and the cool-down, so the same time
        // windows hold for each row.
        AdsGame ads(c.strategy);
        ASSERT_TRUE(ads.EnterLevel());
        InterstitialEvents events;
        const float money = Currency().GetCurrencyAmount(CurrencyID::Money);
        const float progress = Currency().GetCurrencyAmount(CurrencyID::GrabTicketProgress);

        // Nothing is asked for before the count reaches "inters_cd".
        ads.Advance(IntersCd - 1.5);
        // At 8.5 of the 10 seconds there must be neither an event nor a countdown.
        EXPECT_TRUE(events.raised.empty());
        EXPECT_FALSE(AdNotifier::IsShowing());
        // The two seconds reach from 8.5 to 10.5 and so cover the tick at 10. Either sign may end
        // the wait: with a countdown the flag rises before any event, and without one the advert
        // is over within the step, leaving just its events.
        ASSERT_TRUE(
            ads.StepUntil([&] { return AdsWrap::isInterstitialShowing() || !events.raised.empty(); }, 2));
        EXPECT_EQ(LevelManager::customfirstinterstep(), IntersCd);

        if (c.countdown) {
            // The countdown announces the advert first; the toolkit is asked when it ends.
            EXPECT_TRUE(events.raised.empty());
            EXPECT_TRUE(AdNotifier::IsShowing());
            AdNotifier* notifier = Notifier();
            ASSERT_NE(notifier, nullptr);
            EXPECT_TRUE(notifier->panel->activeSelf());
            // One label or the other is visible, never both, depending on what the strategy pays.
            EXPECT_EQ(notifier->DiamondsText->gameObject()->activeSelf(), c.money);
            EXPECT_EQ(notifier->TicketsText->gameObject()->activeSelf(), !c.money);
            if (!c.money) {
                // The text counts the part this advert will add: one of four, which is the 0.25
                // checked after the payment.
                EXPECT_EQ(notifier->TicketsText->text(), "1/4");
            }
            ASSERT_TRUE(ads.StepUntil([&] { return !events.raised.empty(); }, NotifierSeconds + 0.5));
        }
        // The wait stops at the first step with any event, yet all four are expected already, so
        // request, show, hide and the new availability happen within one step.
        EXPECT_EQ(events.raised, (std::vector<std::string>{Request, Shown, Hidden, Availability}));
        EXPECT_EQ(AdAnalytics(),
                  (std::vector<std::string>{"video_ads_started", "video_ads_watch", "video_ads_available"}));
        EXPECT_FALSE(AdsWrap::isInterstitialShowing());
        // The money flies to its label before it is paid.
        EXPECT_EQ(engine::FindObjectsOfType<FloatingReward>().empty(), !c.money);

        ads.Advance(1.5);
        const auto& config = AllServices::Container().Single<StaticDataService>()->MainGameConfig();
        // Worked out from the configuration rather than read from the notifier, so that the
        // notifier's own figure can be checked against it. An income of 2 with a modifier of 1
        // would give 20.
        const float announced =
            config.playersConfig.playerItemConfigs.at(0).massIncome * GlobalVariables::massModifier() * 10;
        // The difference from the amount at entry is compared, so the strategies that pay no money
        // also prove that nothing else in the level paid any.
        EXPECT_FLOAT_EQ(Currency().GetCurrencyAmount(CurrencyID::Money) - money, c.money ? announced : 0.0f);
        EXPECT_FLOAT_EQ(Currency().GetCurrencyAmount(CurrencyID::GrabTicketProgress) - progress,
                        c.ticketPart ? 0.25f : 0.0f);
        if (c.money) {
            ASSERT_NE(Notifier(), nullptr);
            EXPECT_FLOAT_EQ(Notifier()->Reward(), announced);
        }
        // The panel is gone, and a second later the booster offers may come again.
        if (c.countdown) {
            EXPECT_FALSE(Notifier()->panel->activeSelf());
            ads.Advance(1);
            EXPECT_FALSE(AdNotifier::IsShowing());
        }
        // The cool-down keeps the next one out for "inters_cd" seconds; then the timer's next
        // request passes again.
        ads.Advance(IntersCd - 3);
        // Since the first advert closed, 1.5 + 7 = 8.5 seconds have passed, or 9.5 with the extra
        // second after a countdown. Both are still inside the 10-second cool-down.
        EXPECT_EQ(events.Count(Hidden), 1);
        // At most 1.5 seconds of cool-down remain, then up to a second until the timer asks and 2
        // seconds of countdown: 4.5 in all, within the 6 allowed.
        ASSERT_TRUE(ads.StepUntil([&] { return events.Count(Hidden) == 2; }, NotifierSeconds + 4));
    }
}

TEST(InterstitialGlueTest, RefusedAndOfflineRequestsLeaveLaterInterstitialsPossible) {
    // Strategy 0 takes the direct path and strategy 1 the one with a countdown, so both ways of
    // being refused are covered.
    for (int strategy : {0, 1}) {
        SCOPED_TRACE("strategy " + std::to_string(strategy));
        AdsGame ads(strategy);
        ASSERT_TRUE(ads.EnterLevel());
        InterstitialEvents events;

        // Switched off: the toolkit would refuse, so no countdown announces an advert that
        // cannot come and nothing holds the flag.
        Ostrel::AdManager::SetIsInterEnabled(false);
        bool countdown = false;
        // The predicate returns false on purpose: StepUntil then runs the full 13 seconds and
        // samples the flags at each step, so even a countdown that came and went would be
        // remembered.
        ASSERT_FALSE(ads.StepUntil(
            [&] {
                countdown = countdown || AdNotifier::IsShowing() || AdsWrap::isInterstitialShowing();
                return false;
            },
            IntersCd + NotifierSeconds + 1.0));
        EXPECT_FALSE(countdown);
        EXPECT_TRUE(events.raised.empty());
        Ostrel::AdManager::SetIsInterEnabled(true);
        // The count has long passed 10, so the next one-second request is enough; 4 seconds cover
        // it and the countdown.
        ASSERT_TRUE(ads.StepUntil([&] { return events.Count(Hidden) == 1; }, NotifierSeconds + 2));

        // Offline past the cool-down: every request is dropped, none queued.
        engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
        ads.Advance(IntersCd + 5);
        EXPECT_FALSE(InternetConnectionTracker::Instance()->IsInternetAvailiable());
        // The one request is the advert shown before the connection dropped.
        EXPECT_EQ(events.Count(Request), 1);
        EXPECT_FALSE(AdsWrap::isInterstitialShowing());
        EXPECT_FALSE(AdNotifier::IsShowing());

        engine::Application::SetInternetReachability(
            engine::NetworkReachability::ReachableViaCarrierDataNetwork);
        // The 5 seconds leave room for the tracker to notice the connection, for the timer's next
        // request and for the 2-second countdown.
        ASSERT_TRUE(ads.StepUntil([&] { return events.Count(Hidden) == 2; }, NotifierSeconds + 3));
    }
}

TEST(InterstitialGlueTest, SwitchedOffInterstitialsHoldNoBoosterOfferBack) {
    // Strategy 1 is used because its countdown is what could stand in the way of an offer.
    AdsGame ads(1);
    ASSERT_TRUE(ads.EnterLevel());
    Ostrel::AdManager::SetIsInterEnabled(false);
    // The level timer asks every second from here on.
    ads.Advance(IntersCd + 1);
    // Holding the fifth object brings its booster offer after the offer's delay.
    AllServices::Container()
        .Single<StaticDataService>()
        ->DataHolder()
        .playerSportObjectsData.currObjectIndex = 4;
    ads.Advance(BoostersService::OfferOpenDelay + 0.5);
    // The pointer is just TryGet's output; the test needs only the answer whether the screen is
    // open.
    BoosterOfferScreen* offer = nullptr;
    EXPECT_TRUE(
        AllServices::Container().Single<ScreensService>()->TryGet(ScreenID::BoosterOfferScreen, offer));
    EXPECT_FALSE(AdNotifier::IsShowing());
}

TEST(InterstitialGlueTest, TheOfflinePlaceholderDoesNotKeepTheFlagSet) {
    AdsGame ads(0);
    ASSERT_TRUE(ads.EnterLevel());
    // The toolkit back on its placeholder, which takes requests and shows nothing.
    Ostrel::OstrelToolKit::Instance().adManager()->SetImplementation(
        std::make_shared<Ostrel::NoInternetInterstitial>(), std::make_shared<Ostrel::NoInternetRewarded>(),
        std::make_shared<Ostrel::NoInternetBanner>());
    InterstitialEvents events;
    // Nothing is shown, so no cool-down starts and the timer goes on asking at about 10, 11 and 12
    // seconds, which gives the three requests expected below.
    ads.Advance(IntersCd + 3);
    // Each second's request still goes out: the flag was not left set by the first.
    EXPECT_GE(events.Count(Request), 3);
    EXPECT_EQ(events.Count(Shown), 0);
    EXPECT_FALSE(AdsWrap::isInterstitialShowing());
}

TEST(InterstitialGlueTest, ACountdownDropsOtherRequestsAndStillShowsAfterGoingOffline) {
    AdsGame ads(1);
    ASSERT_TRUE(ads.EnterLevel());
    InterstitialEvents events;
    ASSERT_TRUE(ads.StepUntil([] { return AdNotifier::IsShowing(); }, IntersCd + 1));
    // Asked while the countdown runs, so it must be dropped rather than queued: the request count
    // below stays at 1.
    AdsWrap::ShowInterstitialAd(AdPlacement::ReturnToMenu);
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    ASSERT_TRUE(ads.StepUntil([&] { return events.Count(Hidden) == 1; }, NotifierSeconds + 1));
    // Reachability is read when asked, not when the countdown ends.
    EXPECT_EQ(events.Count(Request), 1);
    // Three records are one advert's started, watched and available events; a second advert would
    // double them.
    EXPECT_EQ(AdAnalytics().size(), 3u);
}

TEST(InterstitialGlueTest, WithoutItsSingletonsTheGlueStaysSafe) {
    AdsGame ads(1);
    ASSERT_TRUE(ads.EnterLevel());
    InterstitialEvents events;
    const float money = Currency().GetCurrencyAmount(CurrencyID::Money);

    // No countdown panel: the interstitial shows at once and nothing announced is paid.
    engine::Object::Destroy(AdsWrap::adNotifierScreen()->gameObject());
    // A step gives the destruction time to take effect before the timer goes on.
    ads.game.host().Step();
    // Stays alive to the end of the test, so the tracker's warnings further down are captured too.
    engine::LogCapture log;
    // The window has no countdown time in it, since without a panel the advert must follow the
    // tick directly.
    ASSERT_TRUE(ads.StepUntil([&] { return events.Count(Hidden) == 1; }, IntersCd + 1));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "There is no AdNotifierScreen"));
    ads.Advance(1);
    // Strategy 1 would normally pay money, but that payment belongs to the announcement, which
    // never appeared.
    EXPECT_FLOAT_EQ(Currency().GetCurrencyAmount(CurrencyID::Money), money);

    // No reachability tracker: offline, logged once, and nothing is asked for.
    engine::Object::Destroy(InternetConnectionTracker::Instance()->gameObject());
    ads.game.host().Step();
    // The platform still reports a connection here; the missing tracker alone makes the game count
    // as offline. The 13 seconds outlast the cool-down, so the timer asks several times.
    ads.Advance(IntersCd + 3);
    EXPECT_EQ(events.Count(Request), 1);
    EXPECT_FALSE(AdsWrap::isInterstitialShowing());
    int warnings = 0;
    // Counts matching lines instead of asking whether one exists, because repeated requests must
    // not repeat the warning.
    for (const auto& line : log.Lines())
        warnings += line.text.find("There is no InternetConnectionTracker") != std::string::npos ? 1 : 0;
    EXPECT_EQ(warnings, 1);
}

TEST(InterstitialGlueTest, AClockSetBackInTheLevelCountsAsNoTimePassing) {
    AdsGame ads(0);
    ASSERT_TRUE(ads.EnterLevel());
    InterstitialEvents events;
    ASSERT_TRUE(ads.StepUntil([&] { return events.Count(Hidden) == 1; }, IntersCd + 1));
    ads.Advance(2);
    int playedTime = engine::PlayerPrefs::GetInt("playedTime");
    const int before = playedTime;

    ads.game.host().AdvanceWallClock(-3600);
    // The cool-down runs on from where it was: the next comes "inters_cd" seconds after the last.
    for (int second = 0; second < IntersCd - 3; ++second) {
        ads.Advance(1);
        const int now = engine::PlayerPrefs::GetInt("playedTime");
        EXPECT_GE(now, playedTime) << "second " << second;
        playedTime = now;
    }
    EXPECT_EQ(events.Count(Hidden), 1);
    ASSERT_TRUE(ads.StepUntil([&] { return events.Count(Hidden) == 2; }, 3));
    // The seconds asked about on either side of the set-back all counted.
    EXPECT_GE(engine::PlayerPrefs::GetInt("playedTime") - before, IntersCd - 3);
}
