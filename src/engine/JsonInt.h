#pragma once
#include "engine/Json.h"

namespace engine {

// A stored number read as an int: one that does not fit keeps the nearest int instead of
// wrapping round to some other number (a fraction is cut toward zero). `fits` says whether
// it was an int as it stood. Throws the JSON library's type error for what is not a number.
struct JsonInt {
    int value = 0;
    bool fits = true;
};
JsonInt ReadJsonInt(const Json& number);

} // namespace engine
