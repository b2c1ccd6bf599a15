/*
 * Steps local dates forward one day at a time, keeping the weekday and day of the year in line
 * with the date. LocalNowPlus builds on NextDay and so inherits its month and year ends.
 */
#include "Scripts/MyServices/Notifications/NotificationTime.h"

namespace NotificationTime {
namespace {
bool IsLeapYear(int year) {
    // By this rule 2000 is a leap year and 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month runs from 1 to 12, hence the `- 1` on the index.
int DaysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}
} // namespace

engine::LocalDateTime NextDay(engine::LocalDateTime time) {
    time.dayOfWeek = (time.dayOfWeek + 1) % 7;
    if (time.day < DaysInMonth(time.year, time.month)) {
        ++time.day;
        ++time.dayOfYear;
        return time;
    }
    time.day = 1;
    if (time.month < 12) {
        ++time.month;
        ++time.dayOfYear;
        return time;
    }
    time.month = 1;
    ++time.year;
    time.dayOfYear = 1;
    return time;
}

bool SameDate(const engine::LocalDateTime& a, const engine::LocalDateTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

engine::LocalDateTime LocalNowPlus(int hours, int minutes) {
    constexpr int MinutesPerDay = 24 * 60;
    engine::LocalDateTime time = engine::WallClock::LocalNow();
    // 19:30 plus 36 hours is 1170 + 2160 = 3330 minutes: two day steps and 450 minutes left, which
    // is 07:30.
    const int total = time.hour * 60 + time.minute + hours * 60 + minutes;
    for (int day = 0; day < total / MinutesPerDay; ++day)
        time = NextDay(time);
    time.hour = total % MinutesPerDay / 60;
    time.minute = total % 60;
    return time;
}
} // namespace NotificationTime
