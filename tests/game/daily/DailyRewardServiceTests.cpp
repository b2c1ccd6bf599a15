/*
 * Checks how the daily calendar moves on as the wall clock passes local midnight. The fixture
 * holds the saved record and a seven-day pack; a test fills the record, calls Start to set the
 * clock and build the service over both, then steps the host. Results are read from the record,
 * from the countdown and from the number of warnings logged for a move. The record must be filled
 * before Start, because the service reads and corrects it while being built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Scripts/Configs/DailyRewardPackConfig.h"
#include "Scripts/Data/DailyRewardData.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/DailyReward/DailyRewardService.h"
#include "engine/Culture.h"
#include "engine/Log.h"
#include "engine/TestHost.h"
#include "engine/Time.h"
#include "game/daily/DailyTestSupport.h"
#include "game/data/GameDataTestSupport.h"

namespace {
// The service on its own, hanging on a stand-in boot object, over a saved record and a
// calendar of seven days.
class DailyRewardServiceTest : public ::testing::Test {
protected:
    // The host member already exists when this body runs, so the boot object is created inside a
    // live engine.
    DailyRewardServiceTest() {
        boot = TestBootObject::Create();
        for (int i = 1; i <= 7; ++i)
            pack.dayConfigs.push_back({Reward(RewardType::Money, 100.0f * static_cast<float>(i))});
    }
    // The time scale is global, and one test stops it; without the reset the next test would start
    // frozen.
    ~DailyRewardServiceTest() override { engine::Time::SetTimeScale(1); }

    DailyRewardService& Start(double wallClock) {
        host.SetWallClock(wallClock);
        // The service gets pointers to the fixture's record and pack, so tests can change the
        // record while it runs and see its writes directly.
        service = std::make_shared<DailyRewardService>(Service::FindBootObject(), &data, &pack);
        return *service;
    }
    int MovesLogged() const {
        int n = 0;
        for (const auto& line : log.Lines())
            if (line.level == engine::LogLevel::Warning &&
                line.text == DailyRewardService::MoveToNextDayMessage)
                ++n;
        return n;
    }

    // Declared first, so the zone is in force before the other members are built and until they
    // are gone.
    ScopedTimeZone zone{"UTC"};
    engine::TestHost host;
    engine::LogCapture log;
    TestBootObject* boot = nullptr;
    DailyRewardData data;
    DailyRewardPackConfig pack;
    // Declared last, so this reference is released while the record and pack still exist.
    std::shared_ptr<DailyRewardService> service;
};
} // namespace

TEST_F(DailyRewardServiceTest, ANewGameStoresTodayAndMovesOnOnceAtMidnight) {
    // A minute before midnight.
    auto& daily = Start(NewYear2027 + Day - 60);
    EXPECT_EQ(data.todayDate, "01/01/2027 00:00:00");
    EXPECT_NEAR(daily.CurrentTimer(), 60, 0.01);
    data.claimedToday = true;

    // Stops one second short of midnight; the following 2 s end one second past it, which leaves a
    // countdown of about a day less one second.
    host.AdvanceSeconds(59);
    EXPECT_EQ(data.dayCounter, 1);
    EXPECT_EQ(MovesLogged(), 0);

    host.AdvanceSeconds(2);
    EXPECT_EQ(data.dayCounter, 2);
    EXPECT_FALSE(data.claimedToday);
    // The month comes first in this culture, so this is the second of January.
    EXPECT_EQ(data.todayDate, "01/02/2027 00:00:00");
    EXPECT_EQ(MovesLogged(), 1);
    EXPECT_GT(daily.CurrentTimer(), Day - 2);
    EXPECT_LE(daily.CurrentTimer(), Day);

    // The new date has been stored by now, so further frames must not find the day over a second
    // time.
    host.AdvanceSeconds(10);
    EXPECT_EQ(data.dayCounter, 2);
    EXPECT_EQ(MovesLogged(), 1);
}

TEST_F(DailyRewardServiceTest, DaysAwayMoveTheCalendarOnByExactlyOneDay) {
    data.todayDate = "12/29/2026 00:00:00";
    data.dayCounter = 3;
    data.claimedToday = true;
    Start(NewYear2027 + 3600);
    // The stored day ended at midnight on 30 December, 49 hours before this start. The countdown
    // stays below zero until the first step moves the calendar.
    EXPECT_LT(service->CurrentTimer(), 0);
    host.Step();
    // Three days away still give 3 to 4, not 3 to 6: the player misses no reward by staying away.
    EXPECT_EQ(data.dayCounter, 4);
    EXPECT_FALSE(data.claimedToday);
    EXPECT_EQ(data.todayDate, "01/01/2027 00:00:00");
    EXPECT_NEAR(service->CurrentTimer(), Day - 3600, 1);
    host.AdvanceSeconds(5);
    EXPECT_EQ(data.dayCounter, 4);
    EXPECT_EQ(MovesLogged(), 1);
}

TEST_F(DailyRewardServiceTest, TheLastDayIsFollowedByTheFirst) {
    data.todayDate = "12/31/2026 00:00:00";
    data.dayCounter = 7;
    Start(NewYear2027 + 10);
    host.Step();
    EXPECT_EQ(data.dayCounter, 1);
}

TEST_F(DailyRewardServiceTest, AnUnreadableDateBecomesTodayWithoutMovingOn) {
    data.todayDate = "29.12.2026 00:00:00"; // written under another culture
    data.dayCounter = 5;
    data.claimedToday = true;
    Start(NewYear2027 + 100);
    host.AdvanceSeconds(2);
    EXPECT_EQ(data.todayDate, "01/01/2027 00:00:00");
    EXPECT_EQ(data.dayCounter, 5);
    // The claim is kept along with the counter, so a date that cannot be read does not hand out
    // the same day's reward twice.
    EXPECT_TRUE(data.claimedToday);
    EXPECT_EQ(MovesLogged(), 0);
}

TEST_F(DailyRewardServiceTest, TheDateIsWrittenAndReadInTheCurrentCulture) {
    // The culture is global, so it is saved here and put back at the end of the test.
    const engine::CultureInfo previous = engine::CultureInfo::Current();
    engine::CultureInfo::SetCurrent(engine::CultureInfo::FromName("de-DE"));
    Start(NewYear2027 + 100);
    EXPECT_EQ(data.todayDate, "01.01.2027 00:00:00");
    // Read back on the next start, the stored day still counts as today.
    data.dayCounter = 2;
    // The new service is built while the old one still exists; the assignment then releases the
    // old one.
    service = std::make_shared<DailyRewardService>(Service::FindBootObject(), &data, &pack);
    host.AdvanceSeconds(1);
    EXPECT_EQ(data.dayCounter, 2);
    EXPECT_EQ(MovesLogged(), 0);
    engine::CultureInfo::SetCurrent(previous);
}

TEST_F(DailyRewardServiceTest, ASavedDayBeyondTheCalendarStartsItAgain) {
    data.dayCounter = 12;
    Start(NewYear2027);
    // Already corrected without a step. Day 12 becomes 1; it is not wrapped round the seven days,
    // which would give 5.
    EXPECT_EQ(data.dayCounter, 1);
}

TEST_F(DailyRewardServiceTest, TheCountdownFollowsTheClockWhateverTheGameTimeDoes) {
    Start(NewYear2027 + 100);
    engine::Time::SetTimeScale(0);
    host.AdvanceSeconds(10);
    // The start lay 100 s into the day and 10 s of real time followed, although game time stood
    // still.
    EXPECT_NEAR(service->CurrentTimer(), Day - 110, 0.1);
    // A night with the app asleep: the clock jumps while the game sees one frame.
    host.AdvanceWallClock(Day);
    host.Step();
    EXPECT_EQ(data.dayCounter, 2);
    EXPECT_EQ(MovesLogged(), 1);
}

TEST_F(DailyRewardServiceTest, AClockPastTheRangeOfLocalDatesMovesTheCalendarOnOnce) {
    Start(NewYear2027 + 100);
    data.claimedToday = true;
    host.SetWallClock(1e17); // some three billion years on
    // Several frames, because a date that cannot be worked out must not count as a new day in each
    // of them.
    host.Step(5);
    EXPECT_EQ(MovesLogged(), 1);
    EXPECT_EQ(data.dayCounter, 2);
    EXPECT_FALSE(data.claimedToday);
    // Set again so that a second move would show by clearing it.
    data.claimedToday = true;
    host.AdvanceSeconds(3);
    EXPECT_EQ(MovesLogged(), 1);
    EXPECT_TRUE(data.claimedToday);

    // Set right again, the clock gives a day that counts as today.
    host.SetWallClock(NewYear2027 + 2 * Day + 100);
    host.Step();
    // Coming back into range counts as one more move, to 3 January, after which the calendar rests
    // again.
    EXPECT_EQ(MovesLogged(), 2);
    EXPECT_EQ(data.todayDate, "01/03/2027 00:00:00");
    host.AdvanceSeconds(3);
    EXPECT_EQ(MovesLogged(), 2);
}

TEST(DailyRewardLocalMidnightTest, TheCountdownEndsAtTheNextLocalMidnight) {
    struct Case {
        const char* zone;
        double wallClock;
        double secondsLeft;
    };
    // The clock is given in UTC and the remainder in local time. For Berlin, 23:30 UTC on 27 March
    // is 00:30 on the 28th, a day of 23 hours, which leaves 22.5.
    const Case cases[] = {
        {"UTC", NewYear2027 + 6 * 3600, 18 * 3600},
        // 09:00 local in Tokyo.
        {"Asia/Tokyo", NewYear2027, 15 * 3600},
        // 00:30 on the day Berlin's clocks go forward: 22.5 hours to its end.
        {"Europe/Berlin", NewYear2027 + 85 * Day + 23.5 * 3600, 22.5 * 3600},
    };
    for (const Case& c : cases) {
        // The zone is set before the service is built, since the countdown is read straight after
        // construction with no step in between.
        ScopedTimeZone zone(c.zone);
        engine::TestHost host;
        host.SetWallClock(c.wallClock);
        DailyRewardData data;
        DailyRewardPackConfig pack;
        DailyRewardService service({}, &data, &pack);
        EXPECT_NEAR(service.CurrentTimer(), c.secondsLeft, 0.01) << c.zone;
    }
}
