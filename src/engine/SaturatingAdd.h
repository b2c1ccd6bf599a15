#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>

namespace engine {

// a + b, kept at the ends of the int range instead of wrapping round: a stored counter
// read back at the top of the range stays there.
constexpr int SaturatingAdd(int a, int b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace engine
