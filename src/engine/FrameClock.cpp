/*
 * Converts each frame step to whole ticks once, adds it to integer counters, and derives the
 * public times from those totals.
 */
#include "engine/FrameClock.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
double Seconds(std::int64_t ticks) {
    return static_cast<double>(ticks) / static_cast<double>(FrameClock::TicksPerSecond);
}
} // namespace

void FrameClock::Advance(float unscaledDeltaSeconds, bool moveWallClock) {
    // The negated test also turns NaN into zero, which llround could not convert.
    if (!(unscaledDeltaSeconds > 0))
        unscaledDeltaSeconds = 0;
    const std::int64_t step =
        std::llround(static_cast<double>(unscaledDeltaSeconds) * static_cast<double>(TicksPerSecond));
    ++frameCount;
    unscaledDeltaTime = unscaledDeltaSeconds;
    deltaTime = unscaledDeltaSeconds * timeScale;
    _unscaledTicks += step;
    // At timeScale 0.5, a 1/60 s step of 1,176,000 ticks adds 588,000 here.
    _scaledTicks += std::llround(static_cast<double>(step) * static_cast<double>(timeScale));
    unscaledTime = Seconds(_unscaledTicks);
    time = Seconds(_scaledTicks);
    if (moveWallClock) {
        _wallClockTicks += step;
        wallClock = _wallClockBase + Seconds(_wallClockTicks);
        steadyWallClock = _steadyWallClockBase + Seconds(_wallClockTicks);
    }
}

void FrameClock::SetWallClock(double utcSeconds) {
    // Needs the old wallClock, so it comes before the overwrite: from 100, setting 130 adds 30,
    // setting 90 adds nothing.
    _steadyWallClockBase = steadyWallClock + std::max(0.0, utcSeconds - wallClock);
    steadyWallClock = _steadyWallClockBase;
    _wallClockBase = utcSeconds;
    _wallClockTicks = 0;
    wallClock = utcSeconds;
}

} // namespace engine
