#pragma once
#include "Modules/Roulette/BaseRoulette.h"

namespace OstrelRoulette {

// Slices on an arc; the arrow turns.
class CurvedRoulette : public BaseRoulette {
public:
    float _labelMarginFromLeftBorder = 0;
    float angleWheelOffset = 0;

protected:
    void InitArrow(int slotsCount) override;
};

} // namespace OstrelRoulette
