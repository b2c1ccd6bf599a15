/*
 * Starts the arrow in its straight form, using the constructor that leaves the angle at zero and
 * takes a rectangle and margins.
 */
#include "Modules/Roulette/SimpleRoulette.h"

#include "Modules/Roulette/Arrow.h"

namespace OstrelRoulette {

void SimpleRoulette::InitArrow(int slotsCount) {
    if (auto* arrow = Arrow())
        arrow->Init(OstrelRoulette::Arrow::Data(slotsCount, arrowDuration, offsetYarrow, _rectSize.x,
                                                _rectSize.y, _marginBorders));
}

} // namespace OstrelRoulette
