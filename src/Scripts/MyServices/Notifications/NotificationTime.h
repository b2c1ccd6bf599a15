#pragma once
#include "engine/WallClock.h"

// Calendar arithmetic on local dates, independent of the device's time zone.
namespace NotificationTime {
// The same time of day on the following calendar day (month and year ends roll over).
engine::LocalDateTime NextDay(engine::LocalDateTime time);
bool SameDate(const engine::LocalDateTime& a, const engine::LocalDateTime& b);
// The local time `seconds` from now on the device clock.
engine::LocalDateTime LocalNowPlus(double seconds);
} // namespace NotificationTime
