/*
 * Starts the arrow in its arc form; angleWheel must not be zero, because a zero angle selects the
 * straight form.
 */
#include "Modules/Roulette/CurvedRoulette.h"

#include "Modules/Roulette/Arrow.h"

namespace OstrelRoulette {

void CurvedRoulette::InitArrow(int slotsCount) {
    if (auto* arrow = Arrow())
        arrow->Init(OstrelRoulette::Arrow::Data(slotsCount, angleWheel, angleWheelOffset, arrowDuration,
                                                offsetYarrow));
}

} // namespace OstrelRoulette
