/*
 * Drives the advert countdown and the logic around it one frame at a time on a test host. The
 * countdown tests share a fixture that registers the data services, instantiates the screen and
 * hands out its notifier; they set the configured length, call Show and step the host to watch the
 * label, bar, panel and finish handler. The static IsShowing outlasts the panel by a second, so
 * the two are checked separately. The payment, gate and reachability tests build their own host
 * and start from raised events or direct calls instead of a countdown.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Content/Templates/Templates.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsNameCreator.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsObserver.h"
#include "Scripts/Configs/MainGameConfig.h"
#include "Scripts/Global/GlobalVariables.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/Currency/CurrencyService.h"
#include "Scripts/Sdks/AdsWrap.h"
#include "Scripts/Sdks/InternetConnectionTracker.h"
#include "Scripts/UI/Screens/AdNotifierScreen/AdNotifierScreen.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/TestHost.h"
#include "engine/Time.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "game/data/GameDataTestSupport.h"

namespace {
// Half a second is exact in binary floating point, so repeated frames add up without drift and the
// label changes on predictable frames. The step counts in the countdown tests rest on this length:
// two steps make one second.
engine::TestHost::Options HalfSecondFrames() {
    engine::TestHost::Options options;
    options.frameSeconds = 0.5f;
    return options;
}

// The countdown screen as the first scene holds it, over the saved game and the configuration.
class NotifierFixture : public ::testing::Test {
protected:
    // The host comes up before the data services are registered, an order set by the member
    // declarations below rather than by this list. The templates must be registered before the
    // lookup, because its result is dereferenced at once.
    NotifierFixture() : host(HalfSecondFrames()), config(RegisterDataServices().MainGameConfig()) {
        Templates::RegisterAdsTemplates();
        auto* screen = engine::Instantiate<AdNotifierScreen>(
            *engine::Engine::Instance().FindTemplate("Screens/AdNotifierScreen"));
        notifier = screen->AdNotifier();
        // Runs one frame so that each test body starts with a screen that has already been through
        // its first update.
        host.Step();
    }

    engine::TestHost host;
    // A reference to the registered configuration, not a copy, so a test can change a value after
    // the screen exists and the next Show picks it up.
    MainGameConfig& config;
    AdNotifier* notifier = nullptr;
};
} // namespace

TEST_F(NotifierFixture, CountsDownInWholeSecondsThenAsksAndHides) {
    config.adNotifierCd = 3;
    EXPECT_FALSE(notifier->panel->activeSelf()); // hidden from the start
    int finished = 0;
    std::vector<std::string> labels;
    std::vector<float> bar;
    notifier->Show([&] { ++finished; });
    EXPECT_TRUE(AdNotifier::IsShowing());
    EXPECT_TRUE(notifier->panel->activeSelf());
    // The bound of 10 keeps a countdown that never ends from hanging the test; three seconds need
    // 7 passes.
    for (int i = 0; i < 10 && finished == 0; ++i) {
        // Sampled before the step, so the first entry is the state Show itself leaves. The label
        // rounds up: 3.0 and 2.5 seconds left both read 3, then 2.0 and 1.5 read 2. Zero gets a
        // frame of its own, and the handler runs on the step after it.
        labels.push_back(notifier->loadingBarText->text());
        bar.push_back(notifier->loadingBarSlider->value());
        host.Step();
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"AD IN 3", "AD IN 3", "AD IN 2", "AD IN 2", "AD IN 1",
                                                "AD IN 1", "AD IN 0"}));
    EXPECT_FLOAT_EQ(bar.front(), 1.0f);
    // One frame in, 2.5 of 3 seconds remain: the bar moves every frame while the label holds for a
    // whole second.
    EXPECT_FLOAT_EQ(bar[1], 2.5f / 3.0f);
    EXPECT_FLOAT_EQ(bar.back(), 0.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(notifier->panel->activeSelf());
    // Still "showing" for a second after the panel went down.
    EXPECT_TRUE(AdNotifier::IsShowing());
    host.Step();
    EXPECT_TRUE(AdNotifier::IsShowing());
    // Three steps after the panel went down make 1.5 seconds, past the one-second delay.
    host.Step(2);
    EXPECT_FALSE(AdNotifier::IsShowing());
}

TEST_F(NotifierFixture, ACountdownOfZeroOrLessFillsTheBarAndEndsNextFrame) {
    for (float seconds : {0.0f, -3.0f}) {
        SCOPED_TRACE(seconds);
        config.adNotifierCd = seconds;
        int finished = 0;
        notifier->Show([&] { ++finished; });
        EXPECT_EQ(notifier->loadingBarText->text(), "AD IN 0");
        // Dividing the time left by a length of zero would give 0/0, which is NaN; the bar has to
        // read full instead.
        EXPECT_FALSE(std::isnan(notifier->loadingBarSlider->value()));
        EXPECT_FLOAT_EQ(notifier->loadingBarSlider->value(), 1.0f);
        EXPECT_TRUE(AdNotifier::IsShowing());
        host.Step();
        EXPECT_EQ(finished, 1);
        // Lets the one-second clear run out, so the next length starts with nothing showing.
        host.Step(3);
        EXPECT_FALSE(AdNotifier::IsShowing());
    }
}

TEST_F(NotifierFixture, ShowCancelsThePendingClearOfAnEarlierHide) {
    config.adNotifierCd = 5;
    notifier->Show({});
    notifier->Hide();
    // Uses up half of the first Hide's second, which leaves its clear due half a second into the
    // new countdown.
    host.Step();
    int finished = 0;
    notifier->Show([&] { ++finished; });
    // The first Hide's clear would have come after one second.
    host.Step(4);
    // Two seconds into the second countdown, well past the moment the old clear was due.
    EXPECT_TRUE(AdNotifier::IsShowing());
    EXPECT_EQ(finished, 0);
    // Only the latest handler runs.
    host.Step(8);
    // By the pattern of two steps per second plus one, five seconds end on step 11; 4 + 8 = 12
    // steps cover that.
    EXPECT_EQ(finished, 1);
}

TEST_F(NotifierFixture, TheCountdownAndItsShowingSecondStandWhileTheGameIsPaused) {
    config.adNotifierCd = 1;
    int finished = 0;
    // Set before Show, so the countdown begins while time already stands still; ten frames pass
    // and the label does not move.
    engine::Time::SetTimeScale(0);
    notifier->Show([&] { ++finished; });
    host.Step(10);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(notifier->loadingBarText->text(), "AD IN 1");

    engine::Time::SetTimeScale(1);
    // A one-second countdown finishes on the third step. The fourth spends half of the showing
    // second, so the pause below lands in the middle of it.
    host.Step(4);
    ASSERT_EQ(finished, 1);
    ASSERT_FALSE(notifier->panel->activeSelf());
    engine::Time::SetTimeScale(0);
    host.Step(10);
    EXPECT_TRUE(AdNotifier::IsShowing());
    engine::Time::SetTimeScale(1);
    host.Step(3);
    EXPECT_FALSE(AdNotifier::IsShowing());
}

TEST_F(NotifierFixture, PreviewsTheMoneyOrTheTicketPartByStrategy) {
    config.adNotifierCd = 2;
    // The previewed reward is income times modifier times ten: 150 * 1 * 10 = 1500, shown
    // shortened as 1.5K. The modifier is global state, so it is set here rather than taken as
    // found.
    config.playersConfig.playerItemConfigs.at(0).massIncome = 150;
    GlobalVariables::massModifier() = 1;
    config.CharacterOpenAndAdBannerStrategy = 3;
    notifier->Show({});
    EXPECT_FLOAT_EQ(notifier->Reward(), 1500.0f);
    EXPECT_EQ(notifier->DiamondsText->text(), "+1.5K <sprite=0>");
    EXPECT_TRUE(notifier->DiamondsText->gameObject()->activeSelf());
    EXPECT_FALSE(notifier->TicketsText->gameObject()->activeSelf());

    config.CharacterOpenAndAdBannerStrategy = 2;
    // Called while the first countdown is still running: each Show picks the visible part afresh
    // and must also hide the other one.
    notifier->Show({});
    EXPECT_EQ(notifier->TicketsText->text(), "1/4");
    EXPECT_TRUE(notifier->TicketsText->gameObject()->activeSelf());
    EXPECT_FALSE(notifier->DiamondsText->gameObject()->activeSelf());
}

// Away from the level (store, battle) a hidden interstitial pays a quarter ticket, quietly.
TEST(AdsWrapPaymentTest, OutsideTheLevelFourInterstitialsMakeOneTicket) {
    engine::TestHost host;
    RegisterDataServices().MainGameConfig().CharacterOpenAndAdBannerStrategy = 1;
    auto& services = AllServices::Container();
    services.RegisterSingle<CurrencyService>(
        std::make_shared<CurrencyService>(services.Single<StaticDataService>()));
    CurrencyService& currency = *services.Single<CurrencyService>();
    AdsWrap::SubscribeToAdEvents();
    AdsWrap::SubscribeToAdEvents(); // a second call must not pay twice
    int raised = 0;
    auto connection = currency.CurrencyAdded().Connect([&](CurrencyID) { ++raised; });
    const std::string hidden =
        Ostrel::EventsNameCreator::GetName(Ostrel::AdTypes::Interstitial, Ostrel::AdActionsEnum::Hidden);
    for (int i = 0; i < 4; ++i)
        Ostrel::EventsObserver::Instance().RaiseEvent(hidden, Ostrel::ObservableData{});
    // Four quarters become one whole ticket and the progress returns to zero. Had the second
    // subscription registered another handler, eight quarters would have made two tickets.
    EXPECT_FLOAT_EQ(currency.GetCurrencyAmount(CurrencyID::Tickets), 1.0f);
    EXPECT_FLOAT_EQ(currency.GetCurrencyAmount(CurrencyID::GrabTicketProgress), 0.0f);
    // The handler counts CurrencyAdded signals; zero shows that these payments changed the balance
    // without announcing it.
    EXPECT_EQ(raised, 0);

    // The rewarded-reward handler pays only under strategy 2, and says so.
    const std::string rewarded =
        Ostrel::EventsNameCreator::GetName(Ostrel::AdTypes::Rewarded, Ostrel::AdActionsEnum::RewardRecieved);
    // Raised with a null payload, so the handler has to work without reading any data.
    Ostrel::EventsObserver::Instance().RaiseEvent(rewarded, nullptr);
    EXPECT_FLOAT_EQ(currency.GetCurrencyAmount(CurrencyID::GrabTicketProgress), 0.0f);
    // Changed long after subscribing: the strategy is read when the event arrives, not captured at
    // subscription.
    services.Single<StaticDataService>()->MainGameConfig().CharacterOpenAndAdBannerStrategy = 2;
    Ostrel::EventsObserver::Instance().RaiseEvent(rewarded, nullptr);
    EXPECT_FLOAT_EQ(currency.GetCurrencyAmount(CurrencyID::GrabTicketProgress), 0.25f);
    EXPECT_EQ(raised, 1);
}

TEST(AdsWrapGateTest, InGameAdvertsWaitForTheThirdSportObject) {
    engine::TestHost host;
    StaticDataService& data = RegisterDataServices();
    const struct {
        int index;
        // The index counts from zero, so 2 is the third object. The 5 shows that the gate is a
        // threshold and not a match on one index.
        bool expected;
    } cases[] = {{0, false}, {1, false}, {2, true}, {5, true}};
    for (const auto& c : cases) {
        data.DataHolder().playerSportObjectsData.currObjectIndex = c.index;
        EXPECT_EQ(AdsWrap::CanShowIngameAd(), c.expected) << c.index;
    }
}

TEST(InternetConnectionTrackerTest, PollsEverySecondAndKeepsOneInstance) {
    engine::TestHost host;
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    auto* tracker = engine::GameObject::Create("Tracker")->AddComponent<InternetConnectionTracker>();
    // The first tracker stays the instance and the duplicate's object is gone after the next
    // frame, so this pointer must not be dereferenced after that step.
    auto* second = engine::GameObject::Create("Tracker2")->AddComponent<InternetConnectionTracker>();
    EXPECT_EQ(InternetConnectionTracker::Instance(), tracker);
    EXPECT_FALSE(tracker->IsInternetAvailiable()); // until its first frame
    std::vector<bool> changes;
    auto connection = tracker->OnInternetConnectionChanged.Connect([&](bool on) { changes.push_back(on); });
    host.Step();
    EXPECT_TRUE(tracker->IsInternetAvailiable());
    EXPECT_EQ(engine::GameObject::Find("Tracker2"), nullptr);
    (void)second;

    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    // Half a second after the last poll the old answer still stands; the further 0.6 brings the
    // total to 1.1 seconds, past the next poll.
    host.AdvanceSeconds(0.5);
    EXPECT_TRUE(tracker->IsInternetAvailiable());
    host.AdvanceSeconds(0.6);
    EXPECT_FALSE(tracker->IsInternetAvailiable());
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    host.AdvanceSeconds(1.1);
    // One entry per change, not per poll, and the first frame's move from the initial false to
    // true counts as a change.
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true}));
}

TEST(AdsWrapGateTest, WithoutAReachabilityTrackerRequestsCountAsOffline) {
    engine::TestHost host;
    RegisterDataServices();
    // Must exist before the requests below, since it has to be capturing when the warning is
    // written.
    engine::LogCapture log;
    AdsWrap::ShowInterstitialAd("in_middle_game");
    AdsWrap::ShowInterstitialAd("in_middle_game");
    // Neither request may leave the flag set, or it would report an advert that never came.
    EXPECT_FALSE(AdsWrap::isInterstitialShowing());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "There is no InternetConnectionTracker"));
}
