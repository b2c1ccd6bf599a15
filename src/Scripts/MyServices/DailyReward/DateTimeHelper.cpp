/*
 * Writes local dates as text, reads them back and converts them to UTC seconds. ToText and
 * TryParse walk the same tokens of PatternOf(culture), so a text must be read under the culture
 * that wrote it: 03/04/2026 is 4 March in the fallback pattern but 3 April in en-GB.
 */
#include "Scripts/MyServices/DailyReward/DateTimeHelper.h"

#include <cctype>
#include <cmath>
#include <ctime>
#include <map>
#include <vector>

#include "engine/Culture.h"
#include "engine/WallClock.h"

namespace {
// One piece of a pattern: a field ("yyyy", "MM", "d", "tt"...) or literal text.
struct Token {
    std::string text;
    bool field = false;
};

// A run of one repeated pattern letter becomes one field, and the characters between runs form one
// literal: "M/d/yyyy" gives M, "/", d, "/", yyyy. There is no escape, so a literal cannot contain
// any of the field letters.
std::vector<Token> Tokenize(const std::string& pattern) {
    std::vector<Token> tokens;
    for (std::size_t i = 0; i < pattern.size();) {
        char c = pattern[i];
        if (std::string("yMdHhmst").find(c) != std::string::npos) {
            std::size_t j = i;
            while (j < pattern.size() && pattern[j] == c)
                ++j;
            tokens.push_back({pattern.substr(i, j - i), true});
            i = j;
        } else {
            if (tokens.empty() || tokens.back().field)
                tokens.push_back({"", false});
            tokens.back().text += c;
            ++i;
        }
    }
    return tokens;
}

bool IsLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month indexes the table, so it must already be known to lie in 1..12.
int DaysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

// Pads but never cuts: 7 at width 2 gives "07", 2026 at width 1 stays "2026".
std::string Padded(int value, std::size_t width) {
    std::string digits = std::to_string(value);
    while (digits.size() < width)
        digits.insert(digits.begin(), '0');
    return digits;
}

// Reads `minDigits`..`maxDigits` digits at `pos`.
bool ReadNumber(const std::string& text, std::size_t& pos, std::size_t minDigits, std::size_t maxDigits,
                int& value) {
    // Leaves pos just behind the digits read, even on failure. With limits 1 and 2, "12/27" gives
    // 12 and stops at the slash.
    std::size_t start = pos;
    value = 0;
    while (pos < text.size() && pos - start < maxDigits &&
           std::isdigit(static_cast<unsigned char>(text[pos])))
        value = value * 10 + (text[pos++] - '0');
    return pos - start >= minDigits;
}

bool SameLetters(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
} // namespace

LocalDate DateTimeHelper::Today() {
    engine::LocalDateTime now = engine::WallClock::LocalNow();
    return LocalDate{now.year, now.month, now.day, 0, 0, 0};
}

double DateTimeHelper::ToUtcSeconds(const LocalDate& date, int addDays) {
    std::tm tm{};
    // std::tm counts years from 1900 and months from 0.
    tm.tm_year = date.year - 1900;
    tm.tm_mon = date.month - 1;
    // mktime normalises a day past the month's end, so 31 December plus 1 becomes 1 January of the
    // next year.
    tm.tm_mday = date.day + addDays;
    tm.tm_hour = date.hour;
    tm.tm_min = date.minute;
    tm.tm_sec = date.second;
    // Let the zone's rules decide whether daylight saving applies on that day.
    tm.tm_isdst = -1;
    return static_cast<double>(std::mktime(&tm));
}

std::string DateTimeHelper::PatternOf(const engine::CultureInfo& culture) {
    static const std::map<std::string, std::string> patterns = {
        {"en-US", "M/d/yyyy h:mm:ss tt"}, {"en-GB", "dd/MM/yyyy HH:mm:ss"}, {"de-DE", "dd.MM.yyyy HH:mm:ss"},
        {"fr-FR", "dd/MM/yyyy HH:mm:ss"}, {"ru-RU", "dd.MM.yyyy H:mm:ss"},  {"es-ES", "dd/MM/yyyy H:mm:ss"},
        {"it-IT", "dd/MM/yyyy HH:mm:ss"}, {"pt-BR", "dd/MM/yyyy HH:mm:ss"}, {"tr-TR", "dd.MM.yyyy HH:mm:ss"},
    };
    auto it = patterns.find(culture.name);
    return it != patterns.end() ? it->second : "MM/dd/yyyy HH:mm:ss";
}

std::string DateTimeHelper::ToText(const LocalDate& date, const engine::CultureInfo& culture) {
    std::string text;
    for (const Token& token : Tokenize(PatternOf(culture))) {
        if (!token.field) {
            text += token.text;
            continue;
        }
        const std::size_t width = token.text.size();
        switch (token.text[0]) {
        case 'y':
            text += Padded(date.year, width);
            break;
        case 'M':
            text += Padded(date.month, width);
            break;
        case 'd':
            text += Padded(date.day, width);
            break;
        case 'H':
            text += Padded(date.hour, width);
            break;
        case 'h':
            // On the 12-hour clock 0 and 12 both show as 12, and 13 shows as 1.
            text += Padded(date.hour % 12 == 0 ? 12 : date.hour % 12, width);
            break;
        case 'm':
            text += Padded(date.minute, width);
            break;
        case 's':
            text += Padded(date.second, width);
            break;
        case 't':
            text += date.hour < 12 ? "AM" : "PM";
            break;
        }
    }
    return text;
}

bool DateTimeHelper::TryParse(const std::string& text, const engine::CultureInfo& culture, LocalDate& date) {
    // Fields are collected here and copied out only after every check. The time starts at 0, so a
    // text without one means midnight.
    LocalDate read;
    int hour12 = -1;
    int meridiem = -1; // 0 = AM, 1 = PM
    std::size_t pos = 0;
    // Set once the space before the time is passed. It makes only that space a place to stop: in
    // en-US, "1/2/2026" is accepted but "1/2/2026 3:04:05" fails for lack of AM or PM.
    bool inTime = false;
    for (const Token& token : Tokenize(PatternOf(culture))) {
        if (!token.field) {
            // The time of day may be left out: the text can end where the date ends.
            if (pos == text.size() && token.text == " " && !inTime)
                break;
            // pos cannot pass the end of the text, as compare and substr require, because it
            // advances only over characters already matched.
            if (text.compare(pos, token.text.size(), token.text) != 0)
                return false;
            pos += token.text.size();
            if (token.text == " ")
                inTime = true;
            continue;
        }
        const char kind = token.text[0];
        if (kind == 't') {
            if (SameLetters(text.substr(pos, 2), "AM"))
                meridiem = 0;
            else if (SameLetters(text.substr(pos, 2), "PM"))
                meridiem = 1;
            else
                return false;
            pos += 2;
            continue;
        }
        int value = 0;
        const bool year = kind == 'y';
        // The year needs exactly four digits, while other fields take one or two whatever their
        // pattern width, so "1/2/2026" also fits "MM/dd/yyyy".
        if (!ReadNumber(text, pos, year ? 4 : 1, year ? 4 : 2, value))
            return false;
        switch (kind) {
        case 'y':
            read.year = value;
            break;
        case 'M':
            read.month = value;
            break;
        case 'd':
            read.day = value;
            break;
        case 'H':
            read.hour = value;
            break;
        case 'h':
            hour12 = value;
            break;
        case 'm':
            read.minute = value;
            break;
        case 's':
            read.second = value;
            break;
        }
    }
    // Anything left after the last token makes the text invalid.
    if (pos != text.size())
        return false;
    // Skipped when the pattern has no 12-hour field or the time was left out. 12 AM becomes 0, 12
    // PM stays 12 and 3 PM becomes 15.
    if (hour12 >= 0) {
        if (hour12 < 1 || hour12 > 12 || meridiem < 0)
            return false;
        read.hour = hour12 % 12 + (meridiem == 1 ? 12 : 0);
    }
    // The month range is tested before DaysInMonth uses it; the short-circuit order matters.
    if (read.year < 1 || read.month < 1 || read.month > 12 || read.day < 1 ||
        read.day > DaysInMonth(read.year, read.month) || read.hour > 23 || read.minute > 59 ||
        read.second > 59)
        return false;
    date = read;
    return true;
}
