#pragma once
#include "engine/Json.h"

namespace engine {

// A stored number read as a float: one beyond the float range keeps the nearest float
// instead of turning into infinity. `fits` says whether it was within the range as it
// stood. Throws the JSON library's type error for what is not a number.
struct JsonFloat {
    float value = 0;
    bool fits = true;
};
JsonFloat ReadJsonFloat(const Json& number);

} // namespace engine
