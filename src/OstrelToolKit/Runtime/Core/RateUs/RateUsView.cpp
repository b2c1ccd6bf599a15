#include "OstrelToolKit/Runtime/Core/RateUs/RateUsView.h"

namespace Ostrel {

void RateUsView::Show(Submitted submitted, Closed closed) {
    _rateUsSubmitted = std::move(submitted);
    _rateClosed = std::move(closed);
    _shown = true;
}

} // namespace Ostrel
