/*
 * Takes both times from the engine's clock, so whatever drives that clock drives these too;
 * ToIso8601 depends on its argument alone.
 */
#include "engine/WallClock.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/Engine.h"

namespace engine {

double WallClock::NowSeconds() {
    return Engine::Instance().Clock().wallClock;
}

double WallClock::SteadySeconds() {
    return Engine::Instance().Clock().steadyWallClock;
}

std::int64_t WallClock::NowWholeSeconds() {
    // Floor rather than a bare cast, so times before 1970 also round down: -0.5 gives -1, not 0.
    return static_cast<std::int64_t>(std::floor(NowSeconds()));
}

LocalDateTime WallClock::LocalNow() {
    return ToLocal(NowSeconds());
}

LocalDateTime WallClock::ToLocal(double utcSeconds) {
    std::time_t t = static_cast<std::time_t>(std::floor(utcSeconds));
    std::tm tm{};
    localtime_r(&t, &tm);
    // tm counts years from 1900 and months and days of the year from 0: tm_year 124 with tm_mon 0
    // is January 2024.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,     tm.tm_hour,
            tm.tm_min,         tm.tm_sec,     tm.tm_yday + 1, tm.tm_wday};
}

std::string WallClock::ToIso8601(double utcSeconds) {
    std::time_t t = static_cast<std::time_t>(std::floor(utcSeconds));
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02dZ", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

} // namespace engine
