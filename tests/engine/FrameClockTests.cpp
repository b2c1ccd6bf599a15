#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/TestHost.h"
#include "engine/Time.h"
#include "engine/WallClock.h"

using namespace engine;

namespace {
constexpr double Start = 1798761600.0;

TestHost::Options Frames(int perSecond) {
    TestHost::Options options;
    // A float cannot hold 1/60 exactly, so simply summing this value over 36000 frames would miss
    // the 600 seconds expected below.
    options.frameSeconds = 1.0f / static_cast<float>(perSecond);
    options.wallClockStart = Start;
    return options;
}
} // namespace

TEST(FrameClockTest, EqualFramesMoveEveryTimeStreamByExactlyTheirSum) {
    for (int perSecond : {60, 30, 144, 50, 24}) {
        SCOPED_TRACE(std::to_string(perSecond) + " frames a second");
        TestHost host(Frames(perSecond));
        const int frames = perSecond * 600; // ten minutes
        host.Step(frames);
        const double seconds = static_cast<double>(frames) / perSecond;
        EXPECT_EQ(Time::timeAsDouble(), seconds);
        EXPECT_EQ(Time::unscaledTimeAsDouble(), seconds);
        EXPECT_EQ(WallClock::NowSeconds(), Start + seconds);
        EXPECT_EQ(Time::frameCount(), frames);
    }
}

TEST(FrameClockTest, WholeWallClockSecondsReadEverySecondNeverLoseOne) {
    // A reader that takes the whole seconds since its last read, once a second of frames.
    TestHost host(Frames(60));
    double last = WallClock::NowSeconds();
    std::int64_t counted = 0;
    for (int second = 0; second < 3600; ++second) {
        host.Step(60);
        const double now = WallClock::NowSeconds();
        // Truncation turns a difference just under one second into 0, so a tiny shortfall would
        // cost the reader a whole second.
        counted += static_cast<std::int64_t>(std::trunc(now - last));
        last = now;
    }
    EXPECT_EQ(counted, 3600);
}

TEST(FrameClockTest, ScaledGameTimeAndASetWallClockStayExact) {
    TestHost host(Frames(60));
    Time::SetTimeScale(0.5f);
    host.Step(7200);
    // 7200 frames are 120 real seconds, and half of that in game time.
    EXPECT_EQ(Time::timeAsDouble(), 60.0);
    EXPECT_EQ(Time::unscaledTimeAsDouble(), 120.0);
    // Frames move a wall clock that was set from where it was set.
    host.SetWallClock(Start + 3600.25);
    host.Step(90);
    // 90 frames add 1.5 seconds to 3600.25; the time scale of 0.5 does not touch the wall clock.
    EXPECT_EQ(WallClock::NowSeconds(), Start + 3601.75);
    Time::SetTimeScale(1);
    host.Step(60);
    // 60 seconds, then 0.75 from the 90 frames at half speed, then 1 at full speed.
    EXPECT_EQ(Time::timeAsDouble(), 61.75);
}

TEST(FrameClockTest, TheSteadyWallClockMovesWithTheClockButNeverBack) {
    TestHost host(Frames(60));
    EXPECT_EQ(WallClock::SteadySeconds(), Start);
    host.Step(60);
    double steady = WallClock::SteadySeconds();
    EXPECT_EQ(steady, Start + 1);
    // Set back an hour: no time passes, and frames count on from there.
    host.AdvanceWallClock(-3600);
    EXPECT_EQ(WallClock::SteadySeconds(), steady);
    host.Step(120);
    EXPECT_EQ(WallClock::NowSeconds(), Start + 3 - 3600);
    EXPECT_EQ(WallClock::SteadySeconds(), steady + 2);
    // Set forward: the time counts as passed.
    steady = WallClock::SteadySeconds();
    host.AdvanceWallClock(100.5);
    EXPECT_EQ(WallClock::SteadySeconds(), steady + 100.5);
    host.Step(60);
    EXPECT_EQ(WallClock::SteadySeconds(), steady + 101.5);
}
