/*
 * Checks how local dates are written, read back and turned into UTC seconds. Writing and reading
 * take the culture as an argument, and the same culture has to be used for both, since each has
 * its own order, separators and clock. Reading is strict and leaves its output alone when it
 * refuses a text. The midnight test sets its own time zone, because its results depend on it.
 */
#include <gtest/gtest.h>

#include <string>

#include "Scripts/MyServices/DailyReward/DateTimeHelper.h"
#include "engine/Culture.h"
#include "game/daily/DailyTestSupport.h"

namespace {
// One date and the exact text expected for it in a culture, used for both directions.
struct CultureCase {
    std::string culture;
    LocalDate date;
    std::string text;
};

class DateTextTest : public ::testing::TestWithParam<CultureCase> {};
} // namespace

TEST_P(DateTextTest, WritesTheCulturesPatternAndReadsItBack) {
    const auto& c = GetParam();
    const engine::CultureInfo culture = engine::CultureInfo::FromName(c.culture);
    EXPECT_EQ(DateTimeHelper::ToText(c.date, culture), c.text);
    LocalDate read;
    // Fatal on failure, so a refused text is not followed by a misleading comparison of dates.
    ASSERT_TRUE(DateTimeHelper::TryParse(c.text, culture, read));
    EXPECT_EQ(read, c.date);
}

// The en-US rows cover both ends of the 12-hour clock: hour 0 is written as 12 AM and hour 13 as 1
// PM. The ru-RU row has an hour without a leading zero, and the fr-FR row is a real leap day.
INSTANTIATE_TEST_SUITE_P(
    Cultures, DateTextTest,
    ::testing::Values(CultureCase{"", {2027, 1, 2, 0, 0, 0}, "01/02/2027 00:00:00"},
                      CultureCase{"en-US", {2027, 1, 2, 0, 0, 0}, "1/2/2027 12:00:00 AM"},
                      CultureCase{"en-US", {2027, 12, 31, 13, 5, 9}, "12/31/2027 1:05:09 PM"},
                      CultureCase{"de-DE", {2027, 1, 2, 0, 0, 0}, "02.01.2027 00:00:00"},
                      CultureCase{"fr-FR", {2028, 2, 29, 0, 0, 0}, "29/02/2028 00:00:00"},
                      CultureCase{"ru-RU", {2027, 7, 4, 9, 0, 0}, "04.07.2027 9:00:00"}));

TEST(DateTextParseTest, RefusesTextsOfOtherCulturesAndDatesThatDoNotExist) {
    const engine::CultureInfo invariant = engine::CultureInfo::Invariant();
    const engine::CultureInfo german = engine::CultureInfo::FromName("de-DE");
    const engine::CultureInfo french = engine::CultureInfo::FromName("fr-FR");
    // No field matches its counterpart in the texts below, so even a partly written result would
    // show.
    const LocalDate untouched{2000, 6, 6, 6, 6, 6};
    for (const auto& [text, culture] : std::initializer_list<std::pair<std::string, engine::CultureInfo>>{
             {"", invariant},
             {"27.12.2026 00:00:00", invariant}, // written under de-DE
             {"12/27/2026 00:00:00", french},    // month 27
             {"02/30/2027 00:00:00", invariant}, // no 30 February
             {"02/29/2027 00:00:00", invariant}, // not a leap year
             {"12/27/2026 25:00:00", invariant}, // no hour 25
             {"12/27/2026 00:00:00 junk", invariant},
             {"01.01.27 00:00:00", german}}) { // two-digit year
        LocalDate date = untouched;
        EXPECT_FALSE(DateTimeHelper::TryParse(text, culture, date)) << text;
        EXPECT_EQ(date, untouched) << text;
    }
}

// The missing time reads as midnight. The text also shows that single digits are accepted where
// writing would give 01/05, and that the month comes first.
TEST(DateTextParseTest, TheTimeOfDayMayBeLeftOut) {
    LocalDate date;
    ASSERT_TRUE(DateTimeHelper::TryParse("1/5/2027", engine::CultureInfo::Invariant(), date));
    EXPECT_EQ(date, (LocalDate{2027, 1, 5, 0, 0, 0}));
}

TEST(LocalMidnightTest, OneDayOnIsTheNextLocalMidnightAcrossDaylightSaving) {
    ScopedTimeZone zone("Europe/Berlin");
    // Clocks go forward on 2027-03-28: that day has 23 hours.
    const LocalDate changeDay{2027, 3, 28, 0, 0, 0};
    // The day count is added to the calendar date and not as 24 hours. Adding 86400 seconds here
    // would land on 01:00 of 29 March, an hour after midnight.
    EXPECT_DOUBLE_EQ(DateTimeHelper::ToUtcSeconds(changeDay, 1) - DateTimeHelper::ToUtcSeconds(changeDay),
                     23 * 3600.0);
    // 2027-03-28 00:00 in Berlin is 23:00 UTC the day before.
    EXPECT_DOUBLE_EQ(DateTimeHelper::ToUtcSeconds(changeDay), NewYear2027 + 86 * Day - 3600);
}
