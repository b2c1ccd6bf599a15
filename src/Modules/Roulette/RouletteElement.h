#pragma once
#include "engine/Math.h"

namespace OstrelRoulette {

// One slice of a roulette: its multiplier and colour.
struct RouletteElement {
    float boost = 1.0f;
    engine::Color fillColor = engine::Color(1, 1, 1, 1);
};

} // namespace OstrelRoulette
