#include "OstrelToolKit/Runtime/Core/RemoteConfigs/InvariantParse.h"

#include <algorithm>
#include <charconv>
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

// The power of ten of the first significant digit of a cleaned number ("0.05e3" gives 1),
// enough to tell a value that is too large from one that is too small.
long LeadingDigitExponent(std::string_view clean) {
    const std::size_t e = clean.find('e');
    const std::string_view mantissa = clean.substr(0, e);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    long lead = 0;
    for (std::size_t i = 0; i < mantissa.size(); ++i)
        if (mantissa[i] != '.' && mantissa[i] != '0') {
            lead = i < point ? static_cast<long>(point - i) - 1 : -static_cast<long>(i - point);
            break;
        }
    long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view digits = clean.substr(e + 1);
        const bool negative = !digits.empty() && digits.front() == '-';
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
            digits.remove_prefix(1);
        // Far past either end of the float range is all the same, however many zeros the
        // mantissa holds before or after its first significant digit.
        const long far = static_cast<long>(clean.size()) + 100000L;
        for (char c : digits)
            exponent = std::min(exponent * 10 + (c - '0'), far);
        if (negative)
            exponent = -exponent;
    }
    return lead + exponent;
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

    // Read straight into a float: what rounds to the largest float is the largest float.
    float result = 0;
    auto [end, error] = std::from_chars(clean.data(), clean.data() + clean.size(), result);
    if (end != clean.data() + clean.size())
        return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        // Tiny values round to zero; huge ones round to infinity, which is no value.
        if (LeadingDigitExponent(clean) >= 0)
            return std::nullopt;
        result = 0;
    } else if (error != std::errc()) {
        return std::nullopt;
    }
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
