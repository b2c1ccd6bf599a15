#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace Ostrel {

// Culture-invariant reading of remote values; never depends on the C locale.
class InvariantParse {
public:
    // Optional surrounding white space, optional "+" or "-", decimal digits only.
    static std::optional<std::int32_t> Int32(std::string_view text);
    // Also a decimal point ".", an exponent and "," group separators in the
    // integral part. Values beyond a 32-bit float fail; words like "NaN" too.
    static std::optional<float> Single(std::string_view text);
    // "true" or "false" in any letter case, with surrounding white space.
    static std::optional<bool> Boolean(std::string_view text);
};

} // namespace Ostrel
