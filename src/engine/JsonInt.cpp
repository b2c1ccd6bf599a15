/*
 * Picks a branch by how the number is stored and limits it in that wide type, so narrowing to int
 * cannot overflow.
 */
#include "engine/JsonInt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

JsonInt ReadJsonInt(const Json& number) {
    constexpr int lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
    JsonInt read;
    // Tested first because is_number_integer also holds for unsigned values, and those above the
    // int64 range would turn negative there.
    if (number.is_number_unsigned()) {
        const auto n = number.get<std::uint64_t>();
        read.fits = n <= static_cast<std::uint64_t>(highest);
        read.value = read.fits ? static_cast<int>(n) : highest;
    } else if (number.is_number_integer()) {
        const auto n = number.get<std::int64_t>();
        read.value = static_cast<int>(std::clamp<std::int64_t>(n, lowest, highest));
        read.fits = n == read.value;
    } else if (number.is_number_float()) {
        const double n = number.get<double>();
        // 2.5 gives 2 and 3e9 gives 2147483647, both with fits false; 4.0 fits.
        read.fits = n >= lowest && n <= highest && n == std::trunc(n);
        read.value = static_cast<int>(std::clamp<double>(std::trunc(n), lowest, highest));
    } else {
        read.value = number.get<int>(); // throws: not a number
    }
    return read;
}

} // namespace engine
