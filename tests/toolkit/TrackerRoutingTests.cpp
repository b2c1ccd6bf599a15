/*
 * Checks how the names in the analytics settings turn into trackers, and what those trackers then
 * send and log. The factory resolves the names of the Google Play entry into a holder with one
 * list per kind of event, AnalyticsManager passes events to the holder's lists, and the tests read
 * the outcome from the SDK event log or from a captured log sink. Tests that send events need a
 * TestHost first. The sink is shared, so a test that replaces it restores the previous one before
 * its own list of notes goes away.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "OstrelToolKit/Runtime/Core/Analytics/AnalyticsImplementationFactory.h"
#include "OstrelToolKit/Runtime/Core/Analytics/AnalyticsManager.h"
#include "OstrelToolKit/Runtime/Core/Analytics/DesignEventBasic.h"
#include "OstrelToolKit/Runtime/Core/Utils/OstrelGamesLoger.h"
#include "OstrelToolKit/Runtime/Data/AnalyticsSettings.h"
#include "OstrelToolKit/SDKImplementations/GameAnalytics/GATrackers.h"
#include "ToolkitTestSupport.h"
#include "engine/TestHost.h"
#include "sdk/Common/SdkEventLog.h"

using namespace Ostrel;

namespace {
// Turns trackers into bare class names, in list order. A name without a dot stays whole: rfind
// then gives npos, and npos + 1 wraps to 0.
std::vector<std::string> ClassNames(const TrackersList& list) {
    std::vector<std::string> out;
    for (const auto& t : list) {
        std::string full = t->FullTypeName();
        out.push_back(full.substr(full.rfind('.') + 1));
    }
    return out;
}
} // namespace

TEST(TrackerRoutingTest, SettingsNamesPickRegisteredTrackersInTheirOrder) {
    using E = TrackersEnum;
    struct Case {
        std::vector<TrackersEnum> names;
        std::vector<std::string> expected;
    };
    // Names without a registered tracker are skipped, and the fallback is added only when nothing
    // is left. Two skipped names therefore give one DummyEventTracker, while the unknown 42 next
    // to a registered name leaves just that tracker. Order and repeats are kept.
    const Case cases[] = {
        {{}, {"DummyEventTracker"}},
        {{E::DTDLevelStartTracker}, {"DummyEventTracker"}},
        {{E::NoInternetTracker}, {"DummyEventTracker"}},
        {{E::DummyEventTracker, E::QuorvelLevelStartTracker}, {"DummyEventTracker"}},
        {{E::GALevelStartTracker, E::AppsFlyerDesignEventsTracker},
         {"GALevelStartTracker", "AppsFlyerDesignEventsTracker"}},
        {{E::AppsFlyerDesignEventsTracker, E::GALevelStartTracker},
         {"AppsFlyerDesignEventsTracker", "GALevelStartTracker"}},
        {{E::GADesignEventTracker, E::GADesignEventTracker},
         {"GADesignEventTracker", "GADesignEventTracker"}},
        {{static_cast<TrackersEnum>(42), E::GALevelFailTracker}, {"GALevelFailTracker"}},
    };
    const auto& registry = AnalyticsImplementationFactory::TrackersImplementations();
    for (const auto& c : cases)
        EXPECT_EQ(ClassNames(AnalyticsImplementationFactory::CreateTrackersFromSettings(c.names, registry)),
                  c.expected);

    // Registered trackers are shared; each fallback is its own.
    auto a = AnalyticsImplementationFactory::CreateTrackersFromSettings({E::GALevelStartTracker}, registry);
    auto b = AnalyticsImplementationFactory::CreateTrackersFromSettings({E::GALevelStartTracker}, registry);
    // These compare addresses: the same object comes back for a registered name, but a new one for
    // each fallback.
    EXPECT_EQ(a[0], b[0]);
    auto d1 = AnalyticsImplementationFactory::CreateTrackersFromSettings({}, registry);
    auto d2 = AnalyticsImplementationFactory::CreateTrackersFromSettings({}, registry);
    EXPECT_NE(d1[0], d2[0]);
}

TEST(TrackerRoutingTest, OnlyTheGooglePlayEntryIsReadAndItsAbsenceIsAnError) {
    engine::TestHost host;
    AnalyticsSettings settings;
    AnalyticsSettings::Data amazon;
    amazon.Platform = AnalyticsSettings::Platform::Amazon;
    // Amazon's entry names a real tracker, so if it were read by mistake the LevelStartTrackers
    // check further down would show it.
    amazon.trackersEnumHolder.LevelStartTrackers = {TrackersEnum::GALevelStartTracker};
    settings._platformsData.Datas.push_back(amazon);
    // With Amazon alone there is no entry to read, and the factory throws instead of giving an
    // empty holder.
    EXPECT_THROW(AnalyticsImplementationFactory::CreateTrackersList(settings), std::exception);

    AnalyticsSettings::Data play;
    play.Platform = AnalyticsSettings::Platform::GooglePlay;
    play.trackersEnumHolder.DesignEventsTrackers = {TrackersEnum::GADesignEventTracker,
                                                    TrackersEnum::GADesignEventTracker};
    settings._platformsData.Datas.push_back(play);
    auto holder = AnalyticsImplementationFactory::CreateTrackersList(settings);
    EXPECT_EQ(ClassNames(holder->LevelStartTrackers), (std::vector<std::string>{"DummyEventTracker"}));

    // Named twice: every custom event goes out twice.
    AnalyticsManager manager(std::make_shared<GameStatistic>(), holder);
    manager.SetTrackers(holder);
    // Null values are allowed: the event still goes out, once for each of the two trackers.
    manager.SendDesignEvent("boss_seen", nullptr);
    EXPECT_EQ(sdk::SdkEventLog::ReadAll("GameAnalytics", "NewDesignEvent").size(), 2u);
}

TEST(TrackerRoutingTest, EveryKindOfEventGetsTheTrackersOfItsOwnSettingsList) {
    const auto& kinds = toolkit_test::TrackerLists;
    // A different list of names for every kind: the digits of its number, one tracker per digit.
    const std::vector<std::string> registered = {"GADesignEventTracker", "GALevelFailTracker",
                                                 "GALevelFinishTracker", "GALevelStartTracker",
                                                 "AppsFlyerDesignEventsTracker"};
    std::map<std::string, std::vector<std::string>> expected;
    // Writes kind + 1 in base 5, the number of registered names, and puts each digit in front of
    // the last. Kind 0 gives the digit 1, so GALevelFailTracker; kind 16 gives 17 = 3 × 5 + 2, so
    // GALevelStartTracker then GALevelFinishTracker. Counting from 1 avoids an empty list, which
    // would become the fallback, and since all lists differ, any two that were swapped would be
    // noticed.
    for (std::size_t kind = 0; kind < std::size(kinds); ++kind)
        for (std::size_t n = kind + 1; n > 0; n /= registered.size())
            expected[kinds[kind].first].insert(expected[kinds[kind].first].begin(),
                                               registered[n % registered.size()]);
    toolkit_test::AssetsCopy assets;
    // The edit goes to the first platform entry, so the test relies on that one being Google
    // Play's.
    assets.EditAnalyticsSettings([&](engine::Json& j) {
        auto& lists = j["_platformsData"]["Datas"][0]["trackersEnumHolder"];
        for (const auto& [kind, names] : expected)
            lists[kind] = names;
    });
    // Built after the edit, because the settings are read from this folder once the engine runs.
    engine::TestHost host(toolkit_test::HostOn(assets));
    auto holder = AnalyticsImplementationFactory::CreateTrackersList(*AnalyticsSettings::Instance());
    for (const auto& [kind, list] : kinds)
        EXPECT_EQ(ClassNames((*holder).*list), expected[kind]) << kind;
}

TEST(TrackerRoutingTest, GameAnalyticsLevelTrackersSendProgressionFromTheValues) {
    engine::TestHost host;
    DesignEventBasic builder;
    auto finish = builder.SetLevelFinishEvent(3, 1, std::string("Regular"), 0, 3, 12, "Win");
    // The event says "Win", yet the record must say "Fail".
    GALevelFailTracker().TrackEvent(finish); // the list decides the status, not the event
    auto records = sdk::SdkEventLog::ReadAll("GameAnalytics", "NewProgressionEvent");
    ASSERT_EQ(records.size(), 1u);
    // Recorded arguments are text, so level 3 and time 12 are compared as strings.
    const auto& args = records[0]["args"];
    EXPECT_EQ(args["status"], "Fail");
    EXPECT_EQ(args["progression01"], "World");
    EXPECT_EQ(args["progression02"], "3");
    EXPECT_EQ(args["progression03"], "Phase");
    EXPECT_EQ(args["customFields"]["level_time"], "12");

    DesignEventBasic start;
    auto started = start.SetTutorialStepEvent(std::string("intro"), std::string("1"));
    // A tutorial step carries no level values, so the tracker's lookup throws instead of sending
    // an incomplete progression.
    EXPECT_THROW(GALevelStartTracker().TrackEvent(started), std::out_of_range);
}

TEST(TrackerRoutingTest, FinishAndFailTrackersSendTheProgressionBeforeMissingTheLevelTime) {
    engine::TestHost host;
    GALevelFinishTracker finish;
    GALevelFailTracker fail;
    // Both trackers go through the same steps and differ only in the status they send.
    const struct {
        ITracker* tracker;
        const char* status;
    } cases[] = {{&finish, "Complete"}, {&fail, "Fail"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // Both rounds share one host and its log, so the second already finds a record there;
        // counting from here makes each round check its own.
        const auto before = sdk::SdkEventLog::ReadAll("GameAnalytics", "NewProgressionEvent").size();
        DesignEventBasic noTime;
        // Enough for the progression but without a level time, which makes the lookup throw.
        DesignEventValues onlyLevel{{"level_number", "2"}};
        EXPECT_THROW(c.tracker->TrackEvent(noTime.SetCustomEvent("level_finish", &onlyLevel)),
                     std::out_of_range);
        const auto records = sdk::SdkEventLog::ReadAll("GameAnalytics", "NewProgressionEvent");
        // The record is there despite the exception, so the progression goes out before the time
        // is looked up. Reversing that order in a tracker would break this check.
        ASSERT_EQ(records.size(), before + 1);
        EXPECT_EQ(records.back()["args"]["status"], c.status);
        EXPECT_EQ(records.back()["args"]["progression02"], "2");
    }
}

TEST(TrackerRoutingTest, ThePlaceholderHolderLosesEventsButNotes) {
    engine::TestHost host;
    std::vector<std::string> notes;
    // SetSink returns the sink it replaces, which is kept so that it can be put back.
    auto previous = OstrelGamesLoger::SetSink([&](bool, const std::string& m) { notes.push_back(m); });
    NoInternetTrackersHolder holder;
    EXPECT_TRUE(holder.CurrentBalanceTrackers.empty());
    EXPECT_TRUE(holder.LevelUpTrackers.empty());
    // Lists that are filled hold trackers of their own, not a shared one.
    EXPECT_NE(holder.LevelStartTrackers[0], holder.LevelCompleteTrackers[0]);
    AnalyticsManager manager(std::make_shared<GameStatistic>(), std::make_shared<NoInternetTrackersHolder>());
    manager.SendLevelStart(1, 0, 1, "Regular");
    // Restored before the checks, since the captured sink writes into a local vector.
    OstrelGamesLoger::SetSink(previous);
    EXPECT_NE(std::find(notes.begin(), notes.end(),
                        "Trying to track event with no internet connection, event name: level_start"),
              notes.end());
    // The event left a note, but no service received a call.
    EXPECT_TRUE(sdk::SdkEventLog::ReadAll().empty());
}

namespace {
// The log lines of one design event sent through the GameAnalytics and AppsFlyer
// trackers and through the fallback tracker.
std::vector<std::string> DesignEventNotes(DesignEventValues values) {
    // The values come in by value because the calls below take a pointer to them that is not
    // const, and the caller's copy should stay as it was.
    std::vector<std::string> notes;
    auto previous = OstrelGamesLoger::SetSink([&](bool, const std::string& m) { notes.push_back(m); });
    AnalyticsSettings settings;
    AnalyticsSettings::Data play;
    play.Platform = AnalyticsSettings::Platform::GooglePlay;
    play.trackersEnumHolder.DesignEventsTrackers = {TrackersEnum::GADesignEventTracker,
                                                    TrackersEnum::AppsFlyerDesignEventsTracker};
    settings._platformsData.Datas.push_back(play);
    auto holder = AnalyticsImplementationFactory::CreateTrackersList(settings);
    AnalyticsManager manager(std::make_shared<GameStatistic>(), holder);
    manager.SetTrackers(holder);
    manager.SendDesignEvent("boss_seen", &values);
    DesignEventBasic dummy;
    // No names and an empty registry still give one tracker, the fallback, so index 0 exists.
    AnalyticsImplementationFactory::CreateTrackersFromSettings({}, {})[0]->TrackEvent(
        dummy.SetCustomEvent("boss_seen", &values));
    OstrelGamesLoger::SetSink(previous);
    return notes;
}
} // namespace

TEST(TrackerRoutingTest, TextThatIsNotUtf8IsReplacedInTheTrackersJson) {
    engine::TestHost host;
    // The byte C3 opens a two-byte character that never follows, and FF cannot occur in UTF-8 at
    // all. Each becomes the replacement character, EF BF BD, in a value as well as in a key.
    const auto notes = DesignEventNotes({{"name", "caf\xc3"}, {"\xff", "ok"}});
    const std::string json = "{\"name\":\"caf\xEF\xBF\xBD\",\"\xEF\xBF\xBD\":\"ok\"}";
    for (const char* tracker : {"[GA]", "[AppsFlyer]", "[Dummy]"})
        EXPECT_NE(std::find(notes.begin(), notes.end(),
                            std::string(tracker) + " Design event Name: boss_seen Values: " + json),
                  notes.end())
            << tracker;
    // The faulty text does not stop the event: each of the two services gets it once.
    EXPECT_EQ(sdk::SdkEventLog::ReadAll("GameAnalytics", "NewDesignEvent").size(), 1u);
    EXPECT_EQ(sdk::SdkEventLog::ReadAll("AppsFlyer", "SendEvent").size(), 1u);
}

TEST(TrackerRoutingTest, TheTrackersLogTheValuesInTheOrderAndFormTheyAreSent) {
    engine::TestHost host;
    // Each case pairs values with the exact JSON expected. Putting "zeta" before "alpha" fails if
    // keys are sorted, an absent value must appear as null and not vanish, and "007" must keep its
    // quotes and zeros.
    const struct {
        const char* what;
        DesignEventValues values;
        std::string json;
    } cases[] = {
        {"none", {}, "{}"},
        {"in the order given", {{"zeta", "1"}, {"alpha", "2"}}, R"({"zeta":"1","alpha":"2"})"},
        {"an absent value",
         {{"level_type", std::nullopt}, {"level", "3"}},
         R"({"level_type":null,"level":"3"})"},
        {"quotes and control characters", {{"say", "\"hi\"\\\n\t\x01"}}, R"({"say":"\"hi\"\\\n\t\u0001"})"},
        {"numbers as text", {{"level_time", "12.50"}, {"n", "007"}}, R"({"level_time":"12.50","n":"007"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one host, so the comparison uses the notes, which are collected anew by
        // each call, and not the growing SDK log.
        const auto notes = DesignEventNotes(c.values);
        for (const char* tracker : {"[GA]", "[AppsFlyer]", "[Dummy]"}) {
            const std::string line = std::string(tracker) + " Design event Name: boss_seen Values: " + c.json;
            EXPECT_NE(std::find(notes.begin(), notes.end(), line), notes.end()) << line;
        }
    }
}
