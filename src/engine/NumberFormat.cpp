/*
 * Turns numbers into text from short format codes or digit patterns, and fills such texts into
 * composite strings. A value first becomes a Decimal, a sign with decimal digits, so that rounding
 * and padding work on digits and not on binary fractions. FormatDecimal then sends it to Fixed,
 * General or Custom according to the format text. Format cuts a composite string into literals and
 * items and has each item's argument format itself. Separators are read from the current culture
 * on each call, and a bad format throws std::invalid_argument.
 */
#include "engine/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "engine/Culture.h"

namespace engine {
namespace {

// A decimal number as digits: value = 0.d1d2d3... x 10^intDigits.
struct Decimal {
    bool negative = false;
    std::string digits = "0";
    // Where the point sits relative to the digits, which can be outside them: 1200 may be held as
    // "12" with 4, and 0.05 is "5" with -1.
    int intDigits = 1;

    bool IsZero() const { return digits.find_first_not_of('0') == std::string::npos; }
};

Decimal FromBinary(double value, int significant) {
    Decimal d;
    d.negative = std::signbit(value);
    double mag = std::fabs(value);
    // Zero has no leading digit to scale by, and dropping the sign here makes -0.0 print without a
    // minus.
    if (mag == 0) {
        d.negative = false;
        return d;
    }
    // As printf's "%.*e" writes it (to_chars promises the same digits), without its cost:
    // labels are formatted many times a frame.
    char buf[64];
    // Scientific form puts one digit before the point, so significant - 1 are asked for after it.
    // 1234.5 with 7 digits is written as 1.234500e+03.
    const auto written =
        std::to_chars(buf, buf + sizeof buf, mag, std::chars_format::scientific, significant - 1);
    const std::string_view text(buf, static_cast<std::size_t>(written.ptr - buf));
    const std::size_t e = text.find('e');
    int exp = 0;
    // from_chars accepts a minus but not a plus, so a plus sign is stepped over.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exp);
    d.digits.clear();
    for (char c : text.substr(0, e))
        if (c != '.')
            d.digits += c;
    // Padding zeros carry no value; 1234500 shrinks to 12345. One digit must remain.
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    // Decimal has its point before the first digit, one place left of the scientific form: e+03
    // becomes 4.
    d.intDigits = exp + 1;
    return d;
}

Decimal FromInteger(long long value) {
    Decimal d;
    d.negative = value < 0;
    // The lowest long long has no positive counterpart, so the sign is removed in unsigned
    // arithmetic, where the subtraction is well defined.
    unsigned long long mag = d.negative ? 0ull - static_cast<unsigned long long>(value) : value;
    d.digits = std::to_string(mag);
    d.intDigits = static_cast<int>(d.digits.size());
    if (mag == 0) {
        d.negative = false;
        d.digits = "0";
        d.intDigits = 1;
    }
    return d;
}

// Keeps `decimals` digits after the point, halves away from zero.
void RoundTo(Decimal& d, int decimals) {
    // The count of digits that survive. For 2.345 with 2 decimals it is 1 + 2 = 3; the next digit,
    // 5, rounds 234 up to 235.
    long keep = static_cast<long>(d.intDigits) + decimals;
    if (keep >= static_cast<long>(d.digits.size()))
        return;
    // The first digit lies at least two places beyond the last one kept, so it cannot round up:
    // 0.004 with one decimal gives keep = -1 and becomes zero.
    if (keep < 0) {
        d.digits = "0";
        d.intDigits = 1;
        return;
    }
    // keep may be 0 here: 0.6 without decimals drops its only digit, and the carry below then puts
    // a 1 in front.
    bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        long i = keep - 1;
        for (; i >= 0; --i) {
            char& c = d.digits[static_cast<std::size_t>(i)];
            if (c == '9') {
                c = '0';
            } else {
                ++c;
                break;
            }
        }
        // The carry ran off the front because every kept digit was 9. 9.99 with one decimal turns
        // 99 into 00, then 100 with intDigits 2, which is 10.0.
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.intDigits;
        }
    }
    // Nothing was kept and nothing carried, as for 0.4 without decimals; the digits must not stay
    // empty.
    if (d.digits.empty()) {
        d.digits = "0";
        d.intDigits = 1;
    }
}

std::string Group(const std::string& integer, const std::string& separator) {
    std::string out;
    int n = static_cast<int>(integer.size());
    for (int i = 0; i < n; ++i) {
        // A separator goes wherever the digits still to come are a multiple of three: 1234567
        // breaks before 2 and before 5.
        if (i > 0 && (n - i) % 3 == 0)
            out += separator;
        out += integer[static_cast<std::size_t>(i)];
    }
    return out;
}

// Fixed-point text with between minDecimals and maxDecimals digits after the point.
std::string Fixed(Decimal d, int minDecimals, int maxDecimals, bool grouping, int minIntegerDigits = 1) {
    // Rounding comes before the split at the point, since a carry can add a whole digit. d is a
    // copy, so the caller's value is untouched.
    RoundTo(d, maxDecimals);
    const CultureInfo& culture = CultureInfo::Current();
    std::string integer;
    std::string fraction;
    for (int i = 0; i < d.intDigits; ++i)
        integer += i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)] : '0';
    for (int i = d.intDigits; i < static_cast<int>(d.digits.size()); ++i)
        fraction += i < 0 ? '0' : d.digits[static_cast<std::size_t>(i)];
    if (d.intDigits < 0)
        fraction.insert(0, std::string(static_cast<std::size_t>(-d.intDigits), '0'));
    // Leading zeros go first, then only the required ones return: 7 with three digits is 007, and
    // with a minimum of 0 a zero whole part vanishes.
    std::size_t firstNonZero = integer.find_first_not_of('0');
    integer = firstNonZero == std::string::npos ? "" : integer.substr(firstNonZero);
    while (static_cast<int>(integer.size()) < minIntegerDigits)
        integer.insert(integer.begin(), '0');
    while (static_cast<int>(fraction.size()) < minDecimals)
        fraction += '0';
    while (static_cast<int>(fraction.size()) > minDecimals && fraction.back() == '0')
        fraction.pop_back();
    // Runs after the padding, so added zeros are grouped too: pattern 0,000 turns 7 into 0,007
    // where the separator is a comma.
    if (grouping)
        integer = Group(integer, culture.groupSeparator);
    // Tested after rounding, so -0.2 without decimals prints 0 and not -0.
    std::string out = (d.negative && !d.IsZero()) ? "-" : "";
    out += integer;
    if (!fraction.empty())
        out += culture.decimalSeparator + fraction;
    return out;
}

// Shortest text of the given significant digits, switching to exponent form for
// very large and very small magnitudes.
std::string General(Decimal d, int precision) {
    const CultureInfo& culture = CultureInfo::Current();
    if (d.IsZero())
        return "0";
    // The power of ten of the first digit. With a precision of 7, 1234567 has exponent 6 and stays
    // plain, while 150000000 has 8 and becomes 1.5E+08.
    int exponent = d.intDigits - 1;
    if (exponent >= precision || exponent < -5) {
        std::string out = d.negative ? "-" : "";
        out += d.digits.substr(0, 1);
        if (d.digits.size() > 1)
            out += culture.decimalSeparator + d.digits.substr(1);
        char exp[16];
        std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return out + exp;
    }
    // None of the 99 decimals is required, so this asks for the digits as they are, without
    // padding or grouping.
    return Fixed(d, 0, 99, false);
}

// Reads the number behind the letter: F2 gives 2, a bare F the fallback. Checking the limit inside
// the loop also stops n from overflowing on a long run of digits.
int Precision(std::string_view spec, int fallback) {
    if (spec.size() <= 1)
        return fallback;
    int n = 0;
    for (char c : spec.substr(1)) {
        if (c < '0' || c > '9')
            throw std::invalid_argument("bad number format '" + std::string(spec) + "'");
        n = n * 10 + (c - '0');
        if (n > 99)
            throw std::invalid_argument("bad number format '" + std::string(spec) + "'");
    }
    return n;
}

// Standard means empty or one letter followed by digits only. All else is taken as a pattern, so
// an unknown letter such as Q fails in FormatDecimal and is not printed as literal text.
bool IsStandard(std::string_view spec) {
    if (spec.empty())
        return true;
    char c = spec[0];
    bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!letter)
        return false;
    for (char rest : spec.substr(1))
        if (rest < '0' || rest > '9')
            return false;
    return true;
}

std::string Custom(Decimal d, std::string_view pattern) {
    // Patterns of the form [#,0]*[.[0#]*] with optional literal text around them.
    std::size_t start = pattern.find_first_of("#0.,");
    if (start == std::string_view::npos)
        return std::string(pattern);
    std::size_t end = start;
    while (end < pattern.size() && std::string_view("#0.,").find(pattern[end]) != std::string_view::npos)
        ++end;
    std::string_view core = pattern.substr(start, end - start);
    std::size_t point = core.find('.');
    std::string_view intPart = core.substr(0, point);
    std::string_view fracPart = point == std::string_view::npos ? std::string_view() : core.substr(point + 1);
    int minInt = 0;
    for (char c : intPart)
        minInt += c == '0' ? 1 : 0;
    int minDec = 0, maxDec = 0;
    // A 0 makes all decimals up to its place required, a # only allows one more: .0# needs 1 and
    // permits 2, .#0 needs 2.
    for (char c : fracPart) {
        if (c == '0')
            minDec = ++maxDec;
        else if (c == '#')
            ++maxDec;
    }
    bool grouping = intPart.find(',') != std::string_view::npos;
    std::string number = Fixed(d, minDec, maxDec, grouping, minInt);
    // A pattern such as # asks for no digits, so zero comes back empty; it is shown as 0.
    if (number.empty() || number == "-")
        number += "0";
    return std::string(pattern.substr(0, start)) + number + std::string(pattern.substr(end));
}

// integral permits D and makes G print whole numbers in full. precision only tells General when to
// switch to exponent form; digits after a G are not read.
std::string FormatDecimal(const Decimal& d, std::string_view spec, bool integral, int precision) {
    if (!IsStandard(spec))
        return Custom(d, spec);
    char kind = spec.empty() ? 'G' : static_cast<char>(std::toupper(static_cast<unsigned char>(spec[0])));
    switch (kind) {
    case 'F':
        return Fixed(d, Precision(spec, 2), Precision(spec, 2), false);
    case 'N':
        return Fixed(d, Precision(spec, 2), Precision(spec, 2), true);
    case 'D': {
        if (!integral)
            throw std::invalid_argument("format 'D' needs a whole number");
        return Fixed(d, 0, 0, false, Precision(spec, 1));
    }
    case 'G':
        return integral ? Fixed(d, 0, 0, false) : General(d, precision);
    default:
        throw std::invalid_argument("unknown number format '" + std::string(spec) + "'");
    }
}

std::string NonFinite(double value) {
    if (std::isnan(value))
        return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

} // namespace

// A float widened to double shows stray digits, as 0.1f is 0.100000001...; keeping 7 significant
// digits brings back 0.1.
std::string FormatNumber(float value, std::string_view spec) {
    if (!std::isfinite(value))
        return NonFinite(value);
    return FormatDecimal(FromBinary(value, 7), spec, false, 7);
}

std::string FormatNumber(double value, std::string_view spec) {
    if (!std::isfinite(value))
        return NonFinite(value);
    return FormatDecimal(FromBinary(value, 15), spec, false, 15);
}

std::string FormatNumber(long long value, std::string_view spec) {
    return FormatDecimal(FromInteger(value), spec, true, 19);
}

std::string FormatArg::ToString(std::string_view spec) const {
    if (auto* f = std::get_if<float>(&_value))
        return FormatNumber(*f, spec);
    if (auto* d = std::get_if<double>(&_value))
        return FormatNumber(*d, spec);
    if (auto* i = std::get_if<long long>(&_value))
        return FormatNumber(*i, spec);
    // Text arguments ignore the format text.
    return std::get<std::string>(_value);
}

std::string Format(std::string_view composite, std::span<const FormatArg> args) {
    std::string out;
    for (std::size_t i = 0; i < composite.size(); ++i) {
        char c = composite[i];
        if (c == '}') {
            if (i + 1 < composite.size() && composite[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            throw std::invalid_argument("unmatched '}' in format \"" + std::string(composite) + "\"");
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < composite.size() && composite[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        std::size_t close = composite.find('}', i);
        if (close == std::string_view::npos)
            throw std::invalid_argument("unclosed '{' in format \"" + std::string(composite) + "\"");
        std::string_view item = composite.substr(i + 1, close - i - 1);
        // The colon is found first and the comma only before it, so in {0,8:#,##0} the pattern's
        // own comma is not taken for an alignment.
        std::size_t colon = item.find(':');
        std::string_view head = item.substr(0, colon);
        std::string_view spec = colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
        std::size_t comma = head.find(',');
        std::string_view indexText = head.substr(0, comma);
        int alignment = 0;
        if (comma != std::string_view::npos)
            alignment = std::atoi(std::string(head.substr(comma + 1)).c_str());
        // Checked before atoi, which would quietly turn bad text into 0 and pick the first
        // argument.
        if (indexText.empty() || indexText.find_first_not_of("0123456789") != std::string_view::npos)
            throw std::invalid_argument("bad item {" + std::string(item) + "} in format");
        std::size_t index = static_cast<std::size_t>(std::atoi(std::string(indexText).c_str()));
        if (index >= args.size())
            throw std::invalid_argument("format \"" + std::string(composite) + "\" needs more arguments");
        std::string text = args[index].ToString(spec);
        std::size_t width = static_cast<std::size_t>(std::abs(alignment));
        // The width is a minimum, so longer text is never cut. A positive one aligns right and a
        // negative one left: {0,5} with 42 adds three spaces in front. Bytes are counted, not
        // characters.
        if (text.size() < width) {
            std::string pad(width - text.size(), ' ');
            text = alignment > 0 ? pad + text : text + pad;
        }
        out += text;
        i = close;
    }
    return out;
}

} // namespace engine
