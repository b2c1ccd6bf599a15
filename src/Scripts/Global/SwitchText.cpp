/*
 * Reads switch texts as numbers or flags. TryParseInt trims, checks and accumulates digits by
 * hand, and IsOnUnlessOtherInteger builds on its result, while ContainsOne searches the raw text
 * without parsing. No state is kept.
 */
#include "Scripts/Global/SwitchText.h"

#include <cctype>
#include <limits>

std::optional<int> SwitchText::TryParseInt(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    bool negative = false;
    if (begin < end && (text[begin] == '+' || text[begin] == '-')) {
        negative = text[begin] == '-';
        ++begin;
    }
    if (begin == end)
        return std::nullopt;
    long long value = 0;
    for (std::size_t i = begin; i < end; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
        // Stopping here keeps a long digit run from overflowing. One past the int maximum must
        // pass, since "-2147483648" gathers 2147483648 before its sign is applied; the last check
        // rejects the same digits without a minus.
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

// No number is parsed, so "10" and "-1" also match.
bool SwitchText::ContainsOne(const std::string& text) {
    return text.find('1') != std::string::npos;
}

bool SwitchText::IsOnUnlessOtherInteger(const std::string& text) {
    auto parsed = TryParseInt(text);
    return !parsed || *parsed == 1;
}
