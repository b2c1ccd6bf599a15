/*
 * Reads integers, floats and booleans from text by fixed rules. Each parser trims the ends and
 * must then account for the whole remaining text; anything left over gives nullopt rather than a
 * partial value. The float parser first copies the accepted characters into a plain form and
 * leaves only that form to std::from_chars.
 */
#include "OstrelToolKit/Runtime/Core/RemoteConfigs/InvariantParse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace Ostrel {
namespace {
bool IsSpace(char c) {
    // The range covers codes 9 to 13: tab, line feed, vertical tab, form feed and carriage return.
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Folds only a, and only ASCII letters, so b must be given in lower case.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (x != b[i])
            return false;
    }
    return true;
}
} // namespace

std::optional<std::int32_t> InvariantParse::Int32(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        if (!IsDigit(c))
            return std::nullopt;
        value = value * 10 + (c - '0');
        // One past the maximum is let through because the sign is applied later: "-2147483648"
        // passes, while "2147483648" is refused by the range check below. Stopping here also keeps
        // a long digit string from overflowing the 64-bit value.
        if (value > static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<float> InvariantParse::Single(std::string_view text) {
    text = Trim(text);
    // The sign is kept out of the copied text, as std::from_chars accepts no leading "+".
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Grammar: digits with group separators after the first digit, an optional
    // fraction, an optional exponent; at least one mantissa digit.
    std::string clean;
    std::size_t i = 0;
    int mantissaDigits = 0;
    // Separators are dropped without checking group sizes: "1,234.5" becomes "1234.5", and "1,5"
    // reads as 15, not 1.5. A leading comma ends the loop with no digit, and the parse fails.
    while (i < text.size() && (IsDigit(text[i]) || (text[i] == ',' && mantissaDigits > 0))) {
        if (text[i] != ',') {
            clean += text[i];
            ++mantissaDigits;
        }
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        clean += '.';
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            clean += text[i++];
            ++mantissaDigits;
        }
    }
    // Digits on both sides of the point count, so "5." and ".5" pass but "." fails.
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        clean += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            clean += text[i++];
        int exponentDigits = 0;
        while (i < text.size() && IsDigit(text[i])) {
            clean += text[i++];
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;

    double value = 0;
    auto [end, error] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    if (end != clean.data() + clean.size())
        return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        // Tiny values (a negative exponent) round to zero; huge ones do not fit a float.
        if (clean.find("e-") == std::string::npos)
            return std::nullopt;
        value = 0;
    } else if (error != std::errc()) {
        return std::nullopt;
    }
    // Compared as double before narrowing, since converting a value outside float's range is
    // undefined: "1e39" fits a double but fails here.
    if (std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
        return std::nullopt;
    float result = static_cast<float>(value);
    return negative ? -result : result;
}

std::optional<bool> InvariantParse::Boolean(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoreCase(text, "true"))
        return true;
    if (EqualsIgnoreCase(text, "false"))
        return false;
    return std::nullopt;
}

} // namespace Ostrel
