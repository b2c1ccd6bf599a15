#pragma once
#include <cstdint>

namespace engine {

// The time streams as one frame sees them. They are counted in whole ticks from the
// start, not summed from float steps, so N frames of 1/60 s move every stream by
// exactly N/60 s however long the run: a simulated wall clock near 1.8e9 s would
// otherwise lose a little of each step to rounding.
class FrameClock {
public:
    // Every usual frame step (1/24 ... 1/1000 s) is a whole number of ticks, and a float
    // step rounds to the intended one.
    static constexpr std::int64_t TicksPerSecond = 70'560'000;

    double time = 0;
    float deltaTime = 0;
    double unscaledTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    int frameCount = 0;
    double wallClock = 0;
    // The wall clock as this run has seen it move: forward with it, never back. Marks taken
    // from it give wall-clock spans that are never negative, a clock set back counting as no
    // time passing and one set forward as time passed.
    double steadyWallClock = 0;

    // Counts one frame; a simulated wall clock moves with it.
    void Advance(float unscaledDeltaSeconds, bool moveWallClock);
    // Sets the wall clock; frames move it on from there. The steady stream moves on by the
    // step forward, if any.
    void SetWallClock(double utcSeconds);

private:
    std::int64_t _unscaledTicks = 0;
    std::int64_t _scaledTicks = 0;
    double _wallClockBase = 0;
    std::int64_t _wallClockTicks = 0;
    double _steadyWallClockBase = 0;
};

} // namespace engine
