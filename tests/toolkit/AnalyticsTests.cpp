/*
 * Pins down the names, parameters and order of the analytics events that AnalyticsManager sends,
 * and which tracker list each one reaches. A recording tracker copies what it is given, so a test
 * can compare whole parameter lists once the call returns. Events reach it by two routes: direct
 * Send calls on the manager, and advert events raised on the shared bus, which the manager
 * translates. Neither delivers anything until SetTrackers has been called. Level events also draw
 * on GameStatistic, which supplies the counters, the level's details and the elapsed time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "OstrelToolKit/Runtime/Core/Analytics/AnalyticsManager.h"
#include "OstrelToolKit/Runtime/Core/Analytics/BalanceEvents.h"
#include "OstrelToolKit/Runtime/Core/Analytics/DesignEventBasic.h"
#include "OstrelToolKit/Runtime/Core/Analytics/GameStatistic.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsObserver.h"
#include "OstrelToolKit/SDKImplementations/Dummy/DummyAdsImplementation.h"
#include "ToolkitTestSupport.h"
#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "engine/TestHost.h"
#include "sdk/Common/SdkEventLog.h"

using namespace Ostrel;

namespace {
using Params = std::vector<std::pair<std::string, std::optional<std::string>>>;

// Keeps what it is sent, parameters in the order they came.
class RecordingTracker : public ITracker {
public:
    // A copy of one event. The values are optional so that an absent value differs from an empty
    // string, and they sit in a vector so that comparing two lists also checks their order.
    struct Sent {
        std::string name;
        Params values;
        std::map<std::string, std::string> balance; // of the balance and level-up events
        std::int32_t level = 0;
    };
    // The event is only lent for the length of the call, so everything a test needs is copied out
    // here.
    void TrackEvent(const DesignEvent& designEvent) override {
        Params values(designEvent.Values().begin(), designEvent.Values().end());
        sent.push_back({designEvent.EventName, values});
        // Balances are members of the derived event types and not part of Values(), hence the
        // casts. For other events both casts give null, and the balance stays empty and the level
        // 0.
        if (const auto* current = dynamic_cast<const CurrentBalanceEvent*>(&designEvent))
            sent.back().balance = current->ValuesOfCurrency;
        if (const auto* up = dynamic_cast<const LevelUpEvent*>(&designEvent)) {
            sent.back().balance = up->Balance;
            sent.back().level = up->Level;
        }
        // Thrown after the event is stored, so a failing event still appears in sent.
        if (failOn == designEvent.EventName)
            throw std::runtime_error("tracker failed");
    }
    std::string FullTypeName() const override { return FullName("RecordingTracker"); }
    std::vector<Sent> sent;
    std::string failOn;
};

class AnalyticsTest : public ::testing::Test {
protected:
    AnalyticsTest() {
        stats = std::make_shared<GameStatistic>();
        // The manager starts on the no-internet holder, under which it is not ready and drops what
        // it is sent.
        manager = std::make_unique<AnalyticsManager>(stats, std::make_shared<NoInternetTrackersHolder>());
        auto holder = std::make_shared<AnalyticsTrackersHolder>();
        // One recorder sits in eight lists, so sent shows events of all these kinds in the order
        // they went out. The stage, extra-level and level-up lists stay empty in this fixture.
        for (TrackersList* list :
             {&holder->LevelStartTrackers, &holder->LevelCompleteTrackers, &holder->LevelFailTrackers,
              &holder->DesignEventsTrackers, &holder->SoftCurrencyTrackers, &holder->HardCurrencyTrackers,
              &holder->TutorialStepTrackers, &holder->CurrentBalanceTrackers})
            list->push_back(tracker);
        // Sits in the fail list alone, so its count shows what was routed as a failure. The shared
        // recorder gets the same event.
        holder->LevelFailTrackers.push_back(failOnly);
        // Kept as a member so that a test can change the lists before GoLive hands them over.
        trackers = holder;
    }
    void GoLive() { manager->SetTrackers(trackers); }

    // Declared first, so it outlives the manager and the statistics, which are destroyed before
    // it.
    engine::TestHost host;
    std::shared_ptr<GameStatistic> stats;
    std::unique_ptr<AnalyticsManager> manager;
    // Default initializers run before the constructor body, so both recorders exist when the body
    // puts them in the lists, although they are declared after the manager.
    std::shared_ptr<RecordingTracker> tracker = std::make_shared<RecordingTracker>();
    std::shared_ptr<RecordingTracker> failOnly = std::make_shared<RecordingTracker>();
    std::shared_ptr<AnalyticsTrackersHolder> trackers;
};
} // namespace

TEST_F(AnalyticsTest, LevelStartRaisesStartFirstThenSendsEveryFieldInOrder) {
    GoLive();
    // The stored LevelNumber of 2 comes out as level_previous_number, and the stored count of 4 as
    // level_count 5, because the new start counts itself.
    engine::PlayerPrefs::SetInt("LevelNumber", 2);
    engine::PlayerPrefs::SetInt("LevelStartCount", 4);
    std::vector<std::string> order;
    auto c = EventsObserver::Instance().Connect("Start", [&](ObservableData*) {
        order.push_back("Start");
        // Checked inside the raise: bus listeners, the statistics among them, hear of the start
        // before a tracker does.
        EXPECT_TRUE(tracker->sent.empty());
    });
    manager->SendLevelStart(3, 0, 3, "Regular");
    ASSERT_EQ(tracker->sent.size(), 1u);
    EXPECT_EQ(tracker->sent[0].name, "level_start");
    // Each value travels as text. The level name is put together from number and type: 3 and
    // "Regular" give "3_level_Regular".
    EXPECT_EQ(tracker->sent[0].values, (Params{{"level_number", "3"},
                                               {"level_name", "3_level_Regular"},
                                               {"level_count", "5"},
                                               {"level_type", "Regular"},
                                               {"level_cycle_number", "0"},
                                               {"level_index", "3"},
                                               {"level_previous_number", "2"}}));
    EXPECT_EQ(order, (std::vector<std::string>{"Start"}));
}

TEST_F(AnalyticsTest, LevelFinishReadsTheStatisticsAfterTheRaise) {
    GoLive();
    manager->SendLevelStart(3, 0, 3, "Regular");
    host.AdvanceWallClock(12.7);
    manager->SendLevelCompleted();
    ASSERT_EQ(tracker->sent.size(), 2u);
    EXPECT_EQ(tracker->sent[1].name, "level_finish");
    EXPECT_EQ(tracker->sent[1].values, (Params{{"level_number", "3"},
                                               {"level_name", "3_level_Regular"},
                                               {"level_count", "1"},
                                               {"level_type", "Regular"},
                                               {"level_cycle_number", "0"},
                                               {"level_index", "3"},
                                               {"level_time", "12"},
                                               {"result", "Win"}}));
    manager->SendLevelFailed();
    EXPECT_EQ(failOnly->sent.size(), 1u); // only the fail list has it
    // The result is the last parameter, so back() finds it.
    EXPECT_EQ(tracker->sent.back().values.back(),
              (std::pair<std::string, std::optional<std::string>>{"result", "Lose"}));
}

// With no start to draw on, the number comes from the stored 6, the count is 0, the index 1, and
// the time is the 4.2 s since the host began, cut to 4. The type is null, not empty text, and the
// name simply ends after its underscore.
TEST_F(AnalyticsTest, LevelFinishBeforeAnyStartCarriesAnAbsentLevelType) {
    GoLive();
    engine::PlayerPrefs::SetInt("LevelNumber", 6);
    // Starts unset so that a handler that never ran also fails the check against true.
    std::optional<bool> typeWasNull;
    // The key must be present with an empty std::any behind it; at() would throw if the key were
    // missing.
    auto c = EventsObserver::Instance().Connect(
        "Win", [&](ObservableData* d) { typeWasNull = !d->at("level_type").has_value(); });
    host.AdvanceWallClock(4.2);
    manager->SendLevelCompleted();
    EXPECT_EQ(typeWasNull, true);
    ASSERT_EQ(tracker->sent.size(), 1u);
    EXPECT_EQ(tracker->sent[0].values, (Params{{"level_number", "6"},
                                               {"level_name", "6_level_"},
                                               {"level_count", "0"},
                                               {"level_type", std::nullopt},
                                               {"level_cycle_number", "0"},
                                               {"level_index", "1"},
                                               {"level_time", "4"},
                                               {"result", "Win"}}));
}

TEST_F(AnalyticsTest, CurrencyTransitionsSkipZeroAndCarryAccrualWhenGiven) {
    GoLive();
    // A change of zero is dropped altogether, so the recorder must still be empty.
    manager->SendSoftCurrencyTransition(
        CurrencyAnalyticsData("shop", "coins", 0, 100, CurrencyTransactionType::Income));
    EXPECT_TRUE(tracker->sent.empty());
    // A negative change is sent with its sign, next to the Outcome type.
    manager->SendSoftCurrencyTransition(
        CurrencyAnalyticsData("shop", "coins", -50, 100, CurrencyTransactionType::Outcome));
    ASSERT_EQ(tracker->sent.size(), 1u);
    EXPECT_EQ(tracker->sent[0].name, "soft_currency_transition");
    EXPECT_EQ(tracker->sent[0].values, (Params{{"currency_type", "Soft"},
                                               {"currency_name", "coins"},
                                               {"currency_change_value", "-50"},
                                               {"currency_initial_amount", "100"},
                                               {"currency_placement", "shop"},
                                               {"currency_transition_type", "Outcome"}}));
    manager->SendHardCurrencyTransition(
        CurrencyAnalyticsData("daily", "gems", 5, 0, CurrencyTransactionType::Income)
            .ForCurrencyAccrual(CurrencyAccrualData("bonus", 5, std::nullopt, CurrencyAccrualType::Bought)));
    ASSERT_EQ(tracker->sent.size(), 2u);
    // The six common fields come first and the four accrual fields follow, so the accrual data
    // sits at indexes 6 to 9.
    EXPECT_EQ(tracker->sent[1].values.size(), 10u);
    EXPECT_EQ(tracker->sent[1].values[0].second, "Hard");
    // The braces make a null optional. An unknown source keeps its key and carries an absent
    // value, so later positions do not shift.
    EXPECT_EQ(tracker->sent[1].values[8],
              (std::pair<std::string, std::optional<std::string>>{"accrual_source", {}}));
    EXPECT_EQ(tracker->sent[1].values[9].second, "Bought");
}

// The dummy is used without an AdManager: its bus events alone make the manager send the three
// analytics events. The placement therefore has to be given with its prefix already on it.
TEST_F(AnalyticsTest, AdvertEventsBecomeVideoAdsEventsWithTheConnectionLast) {
    GoLive();
    DummyAdsImplementation live;
    live.ShowInterstitial("ad_interstitial_in_middle_game");
    ASSERT_EQ(tracker->sent.size(), 3u);
    EXPECT_EQ(tracker->sent[0].name, "video_ads_started");
    EXPECT_EQ(tracker->sent[0].values, (Params{{"ad_type", "Interstitial"},
                                               {"ad_placement", "ad_interstitial_in_middle_game"},
                                               {"result", "start"},
                                               {"connection", "1"}}));
    EXPECT_EQ(tracker->sent[1].name, "video_ads_watch");
    // The watch event carries level_number as well, placed before connection, which stays last.
    EXPECT_EQ(tracker->sent[1].values, (Params{{"ad_type", "Interstitial"},
                                               {"ad_placement", "ad_interstitial_in_middle_game"},
                                               {"result", "Watched"},
                                               {"level_number", "1"},
                                               {"connection", "1"}}));
    EXPECT_EQ(tracker->sent[2].name, "video_ads_available");
    EXPECT_EQ(tracker->sent[2].values[2].second, "success");

    // The connection is looked up when an event is sent, so the same manager reports "0" from here
    // on.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    // Raised by hand to cover outcomes the dummy's advert above did not give: a cancelled watch
    // and an unavailable advert.
    ObservableData cancelled{{"ad_placement", std::string("ad_rewarded_upgrade")},
                             {"ad_watch_result", AdActionsEnum::Cancelled}};
    EventsObserver::Instance().RaiseEvent("RewardedHidden", &cancelled);
    ObservableData unavailable{{"ad_placement", std::string("ad_rewarded_upgrade")},
                               {"ad_availability_status", false}};
    EventsObserver::Instance().RaiseEvent("RewardedAvailabilityStatus", &unavailable);
    ASSERT_EQ(tracker->sent.size(), 5u);
    EXPECT_EQ(tracker->sent[3].values[0].second, "Rewarded");
    EXPECT_EQ(tracker->sent[3].values[2].second, "Cancelled");
    EXPECT_EQ(tracker->sent[3].values.back().second, "0");
    // The flag becomes text at index 2: true gives "success", false gives "not_available".
    EXPECT_EQ(tracker->sent[4].values[2].second, "not_available");

    // The placement is required, unlike the watch result. Its absence throws out of RaiseEvent to
    // the raiser.
    ObservableData noPlacement{{"ad_watch_result", AdActionsEnum::Watched}};
    EXPECT_THROW(EventsObserver::Instance().RaiseEvent("InterstitialHidden", &noPlacement),
                 std::invalid_argument);
}

TEST_F(AnalyticsTest, AWatchWithoutAResultCountsAsWatched) {
    GoLive();
    for (const char* hidden : {"InterstitialHidden", "RewardedHidden"}) {
        SCOPED_TRACE(hidden);
        // The recorder is shared by both rounds; clearing it keeps sent[0] the event of this
        // round.
        tracker->sent.clear();
        // Only the placement is given, so the result "Watched" must come from the manager's
        // default.
        ObservableData noResult{{"ad_placement", std::string("ad_rewarded_upgrade")}};
        EventsObserver::Instance().RaiseEvent(hidden, &noResult);
        ASSERT_EQ(tracker->sent.size(), 1u);
        EXPECT_EQ(tracker->sent[0].name, "video_ads_watch");
        EXPECT_EQ(tracker->sent[0].values[2],
                  (std::pair<std::string, std::optional<std::string>>{"result", "Watched"}));
    }
}

// Each list gets a recorder of its own, so an event sent to the wrong list, or to two lists, shows
// up.
TEST(AnalyticsSendersTest, EachSenderNamesItsEventAndReachesOnlyItsOwnList) {
    engine::TestHost host;
    auto holder = std::make_shared<AnalyticsTrackersHolder>();
    std::map<std::string, std::shared_ptr<RecordingTracker>> byKind;
    // TrackerLists pairs a kind's name with a pointer to the holder's member list. The assignment
    // inside push_back files the recorder under its kind and puts the same object in the list.
    for (const auto& [kind, list] : toolkit_test::TrackerLists)
        ((*holder).*list).push_back(byKind[kind] = std::make_shared<RecordingTracker>());
    AnalyticsManager manager(std::make_shared<GameStatistic>(), holder);
    manager.SetTrackers(holder);

    const std::map<std::string, std::string> balance{{"coins", "5"}};
    // The lambdas capture by reference and run in the loop below, while manager and balance are
    // still alive. The numbers differ from row to row, so a value from the wrong sender would be
    // noticed. The balance and level-up rows expect no parameters because their data travels in
    // separate members.
    const struct {
        const char* kind;
        std::function<void()> send;
        const char* event;
        Params values;
    } cases[] = {
        {"TutorialStepTrackers",
         [&] { manager.SendTutorialStep(std::string("intro"), std::string("2")); },
         "tutorial",
         {{"tutorial_name", "intro"}, {"tutorial_step", "2"}}},
        {"TutorialCompleteTrackers", [&] { manager.SendTutorialCompleted(); }, "tutorial_complete", {}},
        {"StageStartTrackers",
         [&] { manager.SendStageStart(std::string("boss"), 3); },
         "stage_start",
         {{"stage_name", "boss"}, {"stage_number", "3"}}},
        {"StageCompleteTrackers",
         [&] { manager.SendStageComplete(std::string("boss"), 4); },
         "stage_complete",
         {{"stage_name", "boss"}, {"stage_number", "4"}}},
        {"StageFailTrackers",
         [&] { manager.SendStageFail(std::string("boss"), 5); },
         "stage_fail",
         {{"stage_name", "boss"}, {"stage_number", "5"}}},
        {"ExtraLevelStartTrackers",
         [&] { manager.SendExtraLevelStart(std::string("bonus"), 6); },
         "extra_level_start",
         {{"extra_level_name", "bonus"}, {"extra_level_number", "6"}}},
        {"ExtraLevelCompleteTrackers",
         [&] { manager.SendExtraLevelComplete(std::string("bonus"), 7); },
         "extra_level_complete",
         {{"extra_level_name", "bonus"}, {"extra_level_number", "7"}}},
        {"ExtraLevelFailTrackers",
         [&] { manager.SendExtraLevelFailed(std::string("bonus"), 8); },
         "extra_level_failed",
         {{"extra_level_name", "bonus"}, {"extra_level_number", "8"}}},
        {"RewardButtonAppearTrackers",
         [&] { manager.SendRewardButtonAppear(std::string("upgrade")); },
         "reward_button_appear",
         {{"ad_placement", "upgrade"}}},
        {"CurrentBalanceTrackers", [&] { manager.SendCurrentBalance(balance); }, "CurrentBalance", {}},
        {"LevelUpTrackers", [&] { manager.SendLevelUp(9, balance); }, "LevelUp", {}},
        {"DesignEventsTrackers", [&] { manager.SendDesignEvent("boss_seen", nullptr); }, "boss_seen", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // All recorders are emptied, not just the expected one, since each of the others must be
        // silent for this row too.
        for (auto& [kind, tracker] : byKind)
            tracker->sent.clear();
        c.send();
        for (const auto& [kind, tracker] : byKind) {
            if (kind != c.kind) {
                EXPECT_TRUE(tracker->sent.empty()) << kind;
                continue;
            }
            // Stops the test here if nothing came, before sent[0] is read.
            ASSERT_EQ(tracker->sent.size(), 1u);
            EXPECT_EQ(tracker->sent[0].name, c.event);
            EXPECT_EQ(tracker->sent[0].values, c.values);
            // These two kinds alone carry a balance, and only the level-up carries a level, the 9
            // passed in its row. Other kinds must leave both at their defaults.
            const bool balanceEvent =
                kind == "CurrentBalanceTrackers" || kind == "LevelUpTrackers";
            const std::map<std::string, std::string> none;
            EXPECT_EQ(tracker->sent[0].balance, balanceEvent ? balance : none);
            EXPECT_EQ(tracker->sent[0].level, kind == "LevelUpTrackers" ? 9 : 0);
        }
    }
}

TEST_F(AnalyticsTest, ATrackerErrorStopsTheListAndReachesTheCaller) {
    auto second = std::make_shared<RecordingTracker>();
    // The order matters: the list is walked from the front, so the failing recorder has to come
    // before the one that must get nothing.
    trackers->DesignEventsTrackers = {tracker, second};
    GoLive();
    tracker->failOn = "custom";
    // The manager does not swallow a tracker's exception, so whoever sends an event must be ready
    // for it.
    EXPECT_THROW(manager->SendDesignEvent("custom", nullptr), std::runtime_error);
    EXPECT_TRUE(second->sent.empty());
}

TEST_F(AnalyticsTest, CustomEventsKeepTheGivenOrderAndNoMapMeansNoParameters) {
    GoLive();
    manager->SendDesignEvent("boss_seen", nullptr);
    // Deliberately not alphabetical: a container that sorts its keys would put alpha first and
    // fail the comparison below.
    DesignEventValues values{{"zeta", "1"}, {"alpha", "2"}};
    manager->SendDesignEvent("boss_beaten", &values);
    ASSERT_EQ(tracker->sent.size(), 2u);
    EXPECT_TRUE(tracker->sent[0].values.empty());
    EXPECT_EQ(tracker->sent[1].values, (Params{{"zeta", "1"}, {"alpha", "2"}}));

    // The builder keeps parameters from one call to the next. Adding a=1 and b=2 to an existing
    // a=1 gives two values, so an equal repeat is accepted, while the same key with a different
    // value throws.
    DesignEventBasic builder;
    DesignEventValues first{{"a", "1"}};
    builder.SetCustomEvent("x", &first);
    DesignEventValues same{{"a", "1"}, {"b", "2"}};
    EXPECT_EQ(builder.SetCustomEvent("x", &same).Values().size(), 2u);
    DesignEventValues clash{{"a", "other"}};
    EXPECT_THROW(builder.SetCustomEvent("x", &clash), std::invalid_argument);
}

TEST_F(AnalyticsTest, BeforeTheTrackersArriveEventsAreLost) {
    EXPECT_FALSE(manager->IsReady());
    // Events sent this early are not queued: GoLive makes the manager ready but replays neither
    // the start nor the balance.
    manager->SendLevelStart(1, 0, 1, "Regular");
    manager->SendCurrentBalance({{"coins", "5"}});
    GoLive();
    EXPECT_TRUE(manager->IsReady());
    EXPECT_TRUE(tracker->sent.empty());
    EXPECT_TRUE(sdk::SdkEventLog::ReadAll().empty()); // nothing reached an outside service
}
