#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <stdexcept>

#include "OstrelToolKit/Runtime/Core/Analytics/GameStatistic.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsObserver.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "engine/TestHost.h"

using namespace Ostrel;

namespace {
class GameStatisticTest : public ::testing::Test {
protected:
    // All four keys are filled in because a "Start" payload that lacks one is rejected. The
    // payload is a local passed by pointer, which works because the handlers run before RaiseEvent
    // returns.
    void RaiseStart(int number, int cycle = 0, int index = 1, const std::string& type = "Regular") {
        ObservableData payload{{"level_number", number},
                               {"level_cycle_number", cycle},
                               {"level_index", index},
                               {"level_type", type}};
        EventsObserver::Instance().RaiseEvent("Start", &payload);
    }
    void Raise(const std::string& name) { EventsObserver::Instance().RaiseEvent(name, ObservableData{}); }

    // As a fixture member the host is built before the test body and destroyed after it, so it
    // outlives every GameStatistic declared in a test.
    engine::TestHost host;
};
} // namespace

TEST_F(GameStatisticTest, CountsLaunchesAcrossRuns) {
    { GameStatistic first; }
    // The braces above end the first object before the restart. The count of 2 must therefore come
    // from stored preferences and not from memory.
    host.Restart();
    GameStatistic second;
    EXPECT_EQ(second.LaunchCount(), 2);
}

TEST_F(GameStatisticTest, StartRecordsTheLevelAndThePreviousStoredNumber) {
    GameStatistic stats;
    EXPECT_FALSE(stats.CurrentLevelType().has_value());
    RaiseStart(1); // fresh install: stored number defaults to 1
    EXPECT_EQ(stats.PreviousLevelNumber(), 1);

    engine::PlayerPrefs::SetInt("LevelNumber", 4);
    // The stored number is read when the event arrives: 4 is stored and 5 is in the payload, so
    // the previous level is 4 and the current one 5.
    RaiseStart(5, 2, 7, "Bonus");
    EXPECT_EQ(stats.PreviousLevelNumber(), 4);
    EXPECT_EQ(stats.LevelNumber(), 5);
    EXPECT_EQ(stats.LevelCycleNumber(), 2);
    EXPECT_EQ(stats.LevelIndex(), 7);
    EXPECT_EQ(stats.CurrentLevelType(), "Bonus");
    EXPECT_EQ(stats.LevelStartCount(), 2);

    engine::PlayerPrefs::SetInt("LevelNumber", 0);
    RaiseStart(9);
    EXPECT_EQ(stats.PreviousLevelNumber(), 9); // a stored 0 falls back to the payload
}

// A failed check reaches whoever raised the event as an exception. The whole payload has to be
// checked before anything is written, or a half-applied level would remain.
TEST_F(GameStatisticTest, ABadStartPayloadThrowsAndChangesNothing) {
    GameStatistic stats;
    ObservableData missing{{"level_number", 3}};
    EXPECT_THROW(EventsObserver::Instance().RaiseEvent("Start", &missing), std::invalid_argument);
    ObservableData wrongType{{"level_number", std::string("3")},
                             {"level_cycle_number", 0},
                             {"level_index", 1},
                             {"level_type", "x"}};
    EXPECT_THROW(EventsObserver::Instance().RaiseEvent("Start", &wrongType), std::invalid_argument);
    EXPECT_EQ(stats.LevelStartCount(), 0);
    EXPECT_EQ(stats.LevelNumber(), 1);
}

TEST_F(GameStatisticTest, TimeOnLevelIsWholeSecondsFromStartToEnd) {
    GameStatistic stats;
    EXPECT_EQ(stats.TimeSpendOnLevel(), 0); // no level ended yet
    RaiseStart(1);
    host.AdvanceWallClock(6.0);
    EXPECT_EQ(stats.TimeSpendOnLevel(), 0); // between start and end
    host.AdvanceWallClock(6.6);
    Raise("Win");
    // 6.0 and 6.6 seconds make 12.6, and the fraction is cut off, not rounded.
    EXPECT_EQ(stats.TimeSpendOnLevel(), 12);
}

TEST_F(GameStatisticTest, ALaterStartReadsNoTimeUntilItsOwnEnd) {
    GameStatistic stats;
    RaiseStart(1);
    host.AdvanceWallClock(5.0);
    Raise("Win");
    host.AdvanceWallClock(3.0);
    RaiseStart(2);
    host.AdvanceWallClock(4.0);
    EXPECT_EQ(stats.TimeSpendOnLevel(), 0); // not the last level's end against this start
}

TEST_F(GameStatisticTest, EveryLevelEventAndAppNoticeAddsThePlayTimeDue) {
    GameStatistic stats;
    const struct {
        const char* what;
        std::function<void()> notice;
    } cases[] = {
        {"Start", [&] { RaiseStart(1); }},
        {"Win", [&] { Raise("Win"); }},
        {"Fail", [&] { Raise("Fail"); }},
        {"Leaved", [&] { Raise("Leaved"); }},
        {"focus lost", [&] { host.engine().SendFocus(false); }},
        {"focus regained", [&] { host.engine().SendFocus(true); }},
        {"quitting", [&] { host.engine().SendQuit(); }},
        {"low memory", [&] { host.engine().SendLowMemory(); }},
        {"reading the total", [&] { stats.TotalPlayTimeSeconds(); }},
    };
    int total = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        host.AdvanceWallClock(5.0);
        c.notice();
        total += 5;
        EXPECT_EQ(engine::PlayerPrefs::GetInt("TotalPlayTimeSeconds"), total);
    }
}

TEST_F(GameStatisticTest, PlayTimeAddsWholeSecondsAndDropsTheRest) {
    GameStatistic stats;
    host.AdvanceWallClock(1.7);
    EXPECT_EQ(stats.TotalPlayTimeSeconds(), 1);
    host.AdvanceWallClock(0.7); // 0.7 s since the last addition: the earlier 0.7 is gone
    EXPECT_EQ(stats.TotalPlayTimeSeconds(), 1);
    host.AdvanceWallClock(-100); // clock set back adds nothing
    EXPECT_EQ(stats.TotalPlayTimeSeconds(), 1);
    host.AdvanceWallClock(2.0); // and the count goes on from there
    EXPECT_EQ(stats.TotalPlayTimeSeconds(), 3);
}

TEST_F(GameStatisticTest, BackgroundTimeCountsThroughFocusChanges) {
    GameStatistic stats;
    host.AdvanceWallClock(2.0);
    host.engine().SendFocus(false);
    host.AdvanceWallClock(30.0);
    host.engine().SendFocus(true);
    // Reads the preference directly, so the focus changes must have stored the time themselves: 2
    // seconds in front plus 30 in the background.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TotalPlayTimeSeconds"), 32);
}

TEST_F(GameStatisticTest, WinAndFailCountSessionLevelsButLeavedDoesNot) {
    GameStatistic stats;
    Raise("Win");
    Raise("Fail");
    Raise("Leaved");
    EXPECT_EQ(stats.SessionLevel(), 2);
}

TEST_F(GameStatisticTest, SecondsDoNotJumpWithDaylightSaving) {
    const char* previous = std::getenv("TZ");
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    std::string saved = previous ? previous : "";
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    // Five seconds before clocks go forward an hour (2027-03-28 01:00 UTC).
    host.SetWallClock(1806195600.0 - 5.0);
    GameStatistic stats;
    RaiseStart(1);
    host.AdvanceWallClock(10.0);
    Raise("Win");
    // The level spans the clock change. A difference taken between local times would give 3610
    // seconds instead of 10.
    EXPECT_EQ(stats.TimeSpendOnLevel(), 10);
    if (previous)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST_F(GameStatisticTest, FrameSteppedPlayAddsEverySecondAndTheWholeLevelTime) {
    // Time moved only by frames of 1/60 s, play time read once a second as the game does.
    GameStatistic stats;
    RaiseStart(1);
    for (int second = 1; second <= 600; ++second) {
        // 1/60 has no exact binary form, so sixty frames can add up to slightly less than a
        // second. As fractions are dropped at each read, such an error would lose a whole second.
        host.Step(60);
        ASSERT_EQ(stats.TotalPlayTimeSeconds(), second);
    }
    Raise("Win");
    EXPECT_EQ(stats.TimeSpendOnLevel(), 600);
}
