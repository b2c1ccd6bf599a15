#include "engine/JsonFloat.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

JsonFloat ReadJsonFloat(const Json& number) {
    constexpr double highest = std::numeric_limits<float>::max();
    // Below half-way to the next power of two a number still rounds to the largest float.
    const double roundsToHighest = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
    // Every number the JSON reader keeps is a finite double.
    const double n = number.get<double>();
    JsonFloat read;
    read.fits = std::abs(n) < roundsToHighest;
    read.value = static_cast<float>(std::clamp(n, -highest, highest));
    return read;
}

} // namespace engine
