#pragma once
#include <string>

namespace engine {
struct CultureInfo;
}

// A local date and time of day, as the daily reward keeps "today".
struct LocalDate {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;

    friend bool operator==(const LocalDate&, const LocalDate&) = default;
};

// Local dates on the device's clock and their texts in the device's culture.
class DateTimeHelper {
public:
    // Today's local date at midnight.
    static LocalDate Today();
    // The UTC seconds of that local time `addDays` days later; daylight saving is respected,
    // so one day on is the next local midnight, not always 24 hours.
    static double ToUtcSeconds(const LocalDate& date, int addDays = 0);
    // The date and time as the culture writes them ("12/27/2026 00:00:00" when invariant).
    static std::string ToText(const LocalDate& date, const engine::CultureInfo& culture);
    // Reads a text in the culture's pattern (the time of day may be left out); false, with
    // `date` untouched, when it does not fit or names no real date.
    static bool TryParse(const std::string& text, const engine::CultureInfo& culture, LocalDate& date);
    // The culture's general date and time pattern.
    static std::string PatternOf(const engine::CultureInfo& culture);
};
