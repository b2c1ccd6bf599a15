#pragma once
#include "Modules/Roulette/BaseRoulette.h"

namespace OstrelRoulette {

// Slices in a row; the pointer moves left and right.
class SimpleRoulette : public BaseRoulette {
public:
    engine::Vector2 _rectSize;
    float _marginBorders = 0;

protected:
    void InitArrow(int slotsCount) override;
};

} // namespace OstrelRoulette
