#pragma once
#include "engine/WallClock.h"

// Calendar arithmetic on local dates, independent of the device's time zone.
namespace NotificationTime {
// The same time of day on the following calendar day (month and year ends roll over).
engine::LocalDateTime NextDay(engine::LocalDateTime time);
bool SameDate(const engine::LocalDateTime& a, const engine::LocalDateTime& b);
// The local time `hours` and `minutes` (not negative) from now, counted on the calendar's
// fields: "+24 h" is the same time tomorrow, also across a daylight-saving change.
engine::LocalDateTime LocalNowPlus(int hours, int minutes);
} // namespace NotificationTime
