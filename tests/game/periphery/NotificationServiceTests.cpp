/*
 * Checks the local notifications that the game leaves on the device when it ends and withdraws
 * when it starts again. Destroying the service's object schedules them from the current wall
 * clock; creating it cancels the ids that the last run stored in PlayerPrefs, which is the only
 * link between runs. One-off notifications at +3, +24, +36 and +72 hours are kept if they fire
 * from 10:00 until before 21:00, and two daily ones at 10:00 and 18:00 start the next day. The
 * fixture sets the clock, ends the run and compares the device's schedule.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Scripts/Infrastructure/States/LevelState.h"
#include "Scripts/MyServices/Notifications/NotificationService.h"
#include "e2e/GameHost.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/TestHost.h"
#include "game/daily/DailyTestSupport.h"
#include "game/periphery/PeripheryTestSupport.h"
#include "sdk/Notifications/LocalNotifications.h"

namespace {
using periphery_test::Calls;
using periphery_test::LocalSeconds;

// Keyed by title, because the tests do not know which pairs the service will pick. They check only
// that a text belongs to its title and that no title comes twice.
const std::map<std::string, std::string> Pairs = {
    {"Lift heavy, win big!", "Crush competitions and boss battles for glory!"},
    {"Power up!", "New upgrades await \u2013 unlock skills, conquer challenges!"},
    {"Boss Alert!", "Strengthen, conquer, advance \u2013 face mighty titans now!"},
    {"Compete now!", "Prove you're the strongest in thrilling battles!"},
    {"Upgrade frenzy!", "Enhance your hero for the pinnacle of strength!"},
    {"Mega Lift Challenge!", "Lift massive weights, reap epic rewards!"},
    {"Global Showdown!", "Climb leaderboards, compete worldwide!"},
    {"Anniversary Bash!", "Special events, rewards \u2013 celebrate your strength!"},
    {"Double XP Weekend!", "Maximize gains, level up faster!"},
    {"Power Evolution!", "Transform your hero \u2013 become a force to reckon!"}};

// Uses the same conversion as the actual fire times, so both sides have one format. Iso(2027, 3,
// 10, 15, 30) gives "2027-03-10T15:30:00".
std::string Iso(int year, int month, int day, int hour, int minute) {
    engine::LocalDateTime t;
    t.year = year;
    t.month = month;
    t.day = day;
    t.hour = hour;
    t.minute = minute;
    return sdk::ToIsoText(t);
}

// One scheduled notification as a test expects it. The id also serves as the channel id, written
// as text, and daily stands for a repeat every 86400 seconds.
struct Expected {
    int id;
    std::string fireTime;
    bool daily;
};

class NotificationServiceTest : public ::testing::Test {
protected:
    // A run of the game: the service's object is created, later destroyed.
    void BeginRun() {
        auto* go = engine::GameObject::Create("NotificationService");
        service = go->AddComponent<NotificationService>();
    }
    void EndRun() {
        engine::Object::Destroy(service->gameObject());
        // The step lets the destruction take effect, which is when the service schedules. The
        // pointer is cleared afterwards because its object is gone.
        host.Step();
        service = nullptr;
    }
    // The clock must be set before the run ends, as the fire times are counted from the moment of
    // closing.
    void CloseAt(int year, int month, int day, int hour, int minute) {
        host.SetWallClock(LocalSeconds(year, month, day, hour, minute));
        EndRun();
    }

    static std::vector<sdk::ScheduledNotification> Scheduled() {
        return sdk::LocalNotifications::ScheduledNotifications();
    }

    // Compares in order, so the expected list has to follow the ids. The size is asserted first,
    // which keeps the indexing below within range; a failed assert leaves this helper but not the
    // calling test.
    static void ExpectScheduled(const std::vector<Expected>& expected) {
        const auto scheduled = Scheduled();
        ASSERT_EQ(scheduled.size(), expected.size());
        std::set<std::string> titles;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const auto& n = scheduled[i];
            SCOPED_TRACE("id " + std::to_string(expected[i].id));
            EXPECT_EQ(n.id, expected[i].id);
            EXPECT_EQ(n.channelId, std::to_string(expected[i].id));
            EXPECT_EQ(sdk::ToIsoText(n.notification.fireTime), expected[i].fireTime);
            // A one-off has no interval, which counts as 0 here.
            EXPECT_EQ(n.notification.repeatIntervalSeconds.value_or(0), expected[i].daily ? 24 * 60 * 60 : 0);
            auto pair = Pairs.find(n.notification.title);
            ASSERT_NE(pair, Pairs.end()) << n.notification.title;
            EXPECT_EQ(pair->second, n.notification.text);
            titles.insert(n.notification.title);
        }
        // The set drops repeated titles, so a smaller size means that a pair was used again.
        EXPECT_EQ(titles.size(), expected.size()) << "a pair was used twice";
    }

    engine::TestHost host;
    NotificationService* service = nullptr;
};

TEST_F(NotificationServiceTest, ClosingAtMiddaySchedulesThreeOneOffsAndTheDailyPairOnAFreshDevice) {
    BeginRun();
    // A fresh device has no stored ids, so creating the service must cancel nothing.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(NotificationService::PrefsID));
    EXPECT_TRUE(Calls("LocalNotifications", "CancelNotification").empty());

    // From 12:30, +3 h gives 15:30 the same day, and +24 h and +72 h give 12:30 on the 11th and
    // the 13th. The ids are counted over what is really scheduled, so the skipped delay leaves no
    // gap and the daily pair gets 3 and 4.
    CloseAt(2027, 3, 10, 12, 30);
    // +36 h would fire at 00:30 and is skipped, but its pair is used up.
    ExpectScheduled({{0, Iso(2027, 3, 10, 15, 30), false},
                     {1, Iso(2027, 3, 11, 12, 30), false},
                     {2, Iso(2027, 3, 13, 12, 30), false},
                     {3, Iso(2027, 3, 11, 10, 0), true},
                     {4, Iso(2027, 3, 11, 18, 0), true}});
    EXPECT_EQ(engine::PlayerPrefs::GetString(NotificationService::PrefsID), "0,1,2,3,4");

    const auto channels = sdk::LocalNotifications::Channels();
    // One channel for each scheduled notification, none for the skipped one.
    ASSERT_EQ(channels.size(), 5u);
    EXPECT_EQ(channels[0].name, "GeneralPushes");
    EXPECT_EQ(channels[0].description, "General Description");
    EXPECT_EQ(channels[0].importance, sdk::NotificationImportance::High);
    EXPECT_FALSE(channels[0].enableVibration);
}

TEST_F(NotificationServiceTest, LateEveningLeavesOnlyTheThirtySixHourOne) {
    BeginRun();
    // From 23:10, +3 h fires at 02:10 and +24 h and +72 h at 23:10, all outside the allowed hours.
    // Only +36 h, at 11:10 on the 12th, remains.
    CloseAt(2027, 3, 10, 23, 10);
    ExpectScheduled({{0, Iso(2027, 3, 12, 11, 10), false},
                     {1, Iso(2027, 3, 11, 10, 0), true},
                     {2, Iso(2027, 3, 11, 18, 0), true}});
    EXPECT_EQ(engine::PlayerPrefs::GetString(NotificationService::PrefsID), "0,1,2");
}

TEST_F(NotificationServiceTest, EveryClosingHourPassesTheDelaysThatFireBetweenTenAndNine) {
    for (int hour = 0; hour < 24; ++hour) {
        SCOPED_TRACE("closing at " + std::to_string(hour) + ":45");
        // Removes what the previous hour scheduled, so each count starts from an empty device.
        sdk::LocalNotifications::CancelAllNotifications();
        BeginRun();
        CloseAt(2027, 6, 15, hour, 45);
        int expectedOneOffs = 0;
        // Closing at 7:45 fires at 10:45, the first hour allowed, and 17:45 at 20:45, the last
        // one; 18:45 would fire at 21:45.
        expectedOneOffs += hour >= 7 && hour <= 17 ? 1 : 0;  // +3 h
        // Whole days keep the hour of closing, so both delays pass or fail together.
        expectedOneOffs += hour >= 10 && hour <= 20 ? 2 : 0; // +24 h and +72 h
        // 36 hours turn the clock by 12: closing at 22:45 fires at 10:45 and 8:45 at 20:45, while
        // 9:45 would give 21:45. The range runs over midnight, hence the "or".
        expectedOneOffs += hour >= 22 || hour <= 8 ? 1 : 0;  // +36 h
        const auto scheduled = Scheduled();
        // The daily pair is added whatever the hour, which explains the 2.
        ASSERT_EQ(static_cast<int>(scheduled.size()), expectedOneOffs + 2);
        std::string ids;
        // Builds the stored form, such as "0,1,2", with a comma before each id but the first.
        for (int id = 0; id < expectedOneOffs + 2; ++id)
            ids += (id ? "," : "") + std::to_string(id);
        EXPECT_EQ(engine::PlayerPrefs::GetString(NotificationService::PrefsID), ids);
        for (const auto& n : scheduled) {
            EXPECT_GE(n.notification.fireTime.hour, 10);
            EXPECT_LE(n.notification.fireTime.hour, 20);
        }
    }
}

TEST_F(NotificationServiceTest, OnADaylightSavingDayTheDelaysKeepTheirTimeOfDay) {
    // Set before the first clock conversion, since the local times in the table depend on the
    // zone.
    ScopedTimeZone berlin("Europe/Berlin");
    // Delays are added to the local date and time and not as elapsed seconds. In spring, 24
    // elapsed hours after 20:30 would be 21:30 and fall outside the allowed hours; in autumn, 24
    // hours after 10:15 would be 09:15. In spring +3 h (23:30) and +36 h (08:30) are dropped, in
    // autumn only +36 h (22:15).
    const struct {
        const char* change;
        int month, day, hour, minute;
        std::vector<Expected> expected;
    } cases[] = {
        // The night to 28 March has no 02:00 hour.
        {"spring",
         3,
         27,
         20,
         30,
         {{0, Iso(2027, 3, 28, 20, 30), false},
          {1, Iso(2027, 3, 30, 20, 30), false},
          {2, Iso(2027, 3, 28, 10, 0), true},
          {3, Iso(2027, 3, 28, 18, 0), true}}},
        // The night to 31 October has its 02:00 hour twice.
        {"autumn",
         10,
         30,
         10,
         15,
         {{0, Iso(2027, 10, 30, 13, 15), false},
          {1, Iso(2027, 10, 31, 10, 15), false},
          {2, Iso(2027, 11, 2, 10, 15), false},
          {3, Iso(2027, 10, 31, 10, 0), true},
          {4, Iso(2027, 10, 31, 18, 0), true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        sdk::LocalNotifications::CancelAllNotifications();
        BeginRun();
        CloseAt(2027, c.month, c.day, c.hour, c.minute);
        ExpectScheduled(c.expected);
    }
}

TEST_F(NotificationServiceTest, DailyOnesStartOnTheFirstOfTheNextMonthOrYear) {
    // Covers the end of a 30-day month, 28 February in a leap year, where the next day is the
    // 29th, and the change of year.
    const struct {
        int year, month, day;
        std::string firstDay;
    } cases[] = {{2027, 4, 30, "2027-05-01"}, {2028, 2, 28, "2028-02-29"}, {2027, 12, 31, "2028-01-01"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstDay);
        sdk::LocalNotifications::CancelAllNotifications();
        BeginRun();
        // From 21:30 the delays give 00:30, 21:30, 09:30 and 21:30, so the daily pair stands alone
        // at places 0 and 1.
        CloseAt(c.year, c.month, c.day, 21, 30);
        const auto scheduled = Scheduled();
        ASSERT_EQ(scheduled.size(), 2u); // 21:30 passes no delay
        EXPECT_EQ(sdk::ToIsoText(scheduled[0].notification.fireTime), c.firstDay + "T10:00:00");
        EXPECT_EQ(sdk::ToIsoText(scheduled[1].notification.fireTime), c.firstDay + "T18:00:00");
    }
}

TEST_F(NotificationServiceTest, TheNextRunCancelsLastRunsIdsFirstAndKeepsThemStoredUntilItSchedules) {
    BeginRun();
    CloseAt(2027, 3, 10, 12, 30);
    ASSERT_EQ(Scheduled().size(), 5u);

    host.Restart();
    // Scheduled notifications survive the restart on the device.
    EXPECT_EQ(Scheduled().size(), 5u);
    // Cancelling happens on creation, before this run has scheduled anything.
    BeginRun();
    const auto cancels = Calls("LocalNotifications", "CancelNotification");
    ASSERT_EQ(cancels.size(), 5u);
    for (int id = 0; id < 5; ++id)
        EXPECT_EQ(cancels[static_cast<std::size_t>(id)]["args"]["id"], id);
    EXPECT_TRUE(Scheduled().empty());
    EXPECT_TRUE(service->SendedNotificationIds().empty());
    // The old ids stay stored although they are cancelled and the service's own list is empty. A
    // run that ends without scheduling therefore leaves the next one a list it can still cancel.
    EXPECT_EQ(engine::PlayerPrefs::GetString(NotificationService::PrefsID), "0,1,2,3,4");

    // Only +36 h and the daily pair pass at 23:10, so three new ids replace the five stored ones.
    CloseAt(2027, 3, 11, 23, 10);
    EXPECT_EQ(Scheduled().size(), 3u);
    EXPECT_EQ(engine::PlayerPrefs::GetString(NotificationService::PrefsID), "0,1,2");
}

TEST_F(NotificationServiceTest, DamagedStoredIdsStillCancelTheReadableOnes) {
    // The unreadable "x" and the empty piece between the commas are skipped one by one; 4 and 7
    // are still cancelled, in the stored order.
    engine::PlayerPrefs::SetString(NotificationService::PrefsID, "4,x,,7");
    BeginRun();
    const auto cancels = Calls("LocalNotifications", "CancelNotification");
    ASSERT_EQ(cancels.size(), 2u);
    EXPECT_EQ(cancels[0]["args"]["id"], 4);
    EXPECT_EQ(cancels[1]["args"]["id"], 7);
}

TEST_F(NotificationServiceTest, BackgroundingSchedulesNothing) {
    BeginRun();
    // Pause and lost focus are what a move to the background looks like. Scheduling depends on the
    // object's destruction, so neither event may trigger it.
    host.engine().SendPause(true);
    host.engine().SendFocus(false);
    host.Step();
    host.engine().SendPause(false);
    EXPECT_TRUE(Calls("LocalNotifications", "SendNotification").empty());
    EXPECT_TRUE(Scheduled().empty());
}

TEST_F(NotificationServiceTest, ADatedTimeEarlierTodayMovesToTomorrow) {
    BeginRun();
    host.SetWallClock(LocalSeconds(2027, 3, 10, 12, 30));
    // At 12:30, 09:15 has already passed and moves to the 11th, while 14:15 still lies ahead and
    // stays on the 10th. 09:15 is accepted although it is before 10:00: the allowed hours apply to
    // the closing delays, not to a time passed in directly.
    engine::LocalDateTime nineToday = engine::WallClock::LocalNow();
    nineToday.hour = 9;
    nineToday.minute = 15;
    engine::LocalDateTime fourteenToday = nineToday;
    fourteenToday.hour = 14;
    service->RegisterNotification("Power up!", "text", nineToday, false);
    service->RegisterNotification("Boss Alert!", "text", fourteenToday, false);
    const auto scheduled = Scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(sdk::ToIsoText(scheduled[0].notification.fireTime), Iso(2027, 3, 11, 9, 15));
    EXPECT_EQ(sdk::ToIsoText(scheduled[1].notification.fireTime), Iso(2027, 3, 10, 14, 15));
    EXPECT_EQ(service->SendedNotificationIds(), (std::vector<int>{0, 1}));
}

TEST(NotificationServiceGameTest, TheGameSchedulesWhenItEndsAndCancelsWhenItStartsAgain) {
    e2e::GameHost game;
    ASSERT_TRUE(game.StepUntilState<LevelState>(30));
    // Scene changes leave the service alone.
    EXPECT_TRUE(Calls("LocalNotifications", "SendNotification").empty());
    // Set just before the restart, because the running game schedules from this time when it ends:
    // three one-offs and the daily pair.
    game.host().SetWallClock(LocalSeconds(2027, 3, 10, 12, 30));
    // Ends one run and starts the next, so five sends are followed by five cancels. The device is
    // left empty, while the ids stay stored until the new run schedules.
    game.Restart();
    EXPECT_EQ(Calls("LocalNotifications", "SendNotification").size(), 5u);
    EXPECT_EQ(Calls("LocalNotifications", "CancelNotification").size(), 5u);
    EXPECT_TRUE(sdk::LocalNotifications::ScheduledNotifications().empty());
    EXPECT_EQ(engine::PlayerPrefs::GetString(NotificationService::PrefsID), "0,1,2,3,4");
}

} // namespace
