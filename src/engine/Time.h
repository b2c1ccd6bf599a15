#pragma once

namespace engine {

// The three time streams. Every component in a frame sees the same values.
//  - game time: scaled by timeScale;
//  - real time: unscaled, since start-up;
//  - wall clock: the device's clock (UTC seconds since 1970; see WallClock).
class Time {
public:
    static float time();
    static double timeAsDouble();
    static float deltaTime();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    static float unscaledDeltaTime();
    static float realtimeSinceStartup();
    static float timeScale();
    static void SetTimeScale(float scale);
    static int frameCount();
};

} // namespace engine
