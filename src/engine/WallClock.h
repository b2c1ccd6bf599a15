#pragma once
#include <cstdint>
#include <string>

namespace engine {

// A broken-down local date and time.
struct LocalDateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int dayOfYear = 1; // 1..366
    int dayOfWeek = 4; // 0 = Sunday
};

// The device's clock. Seconds are UTC, so they never jump with daylight saving;
// only the local view shifts. Simulated runs and tests drive it with the frames.
class WallClock {
public:
    static double NowSeconds();
    static std::int64_t NowWholeSeconds();
    // For spans within a run (cool-downs, play time, level time): seconds that move on with
    // the clock but never back, so a clock set back counts as no time passing. Not a date.
    static double SteadySeconds();
    static LocalDateTime LocalNow();
    static LocalDateTime ToLocal(double utcSeconds);
    static std::string ToIso8601(double utcSeconds);
};

} // namespace engine
