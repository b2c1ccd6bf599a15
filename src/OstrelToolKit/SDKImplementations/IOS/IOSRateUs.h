#pragma once
#include "OstrelToolKit/Runtime/Core/RateUs/IRateUs.h"

namespace Ostrel {

// The iPhone store rating for games that ship there; nothing in this build.
class IOSRateUs : public IRateUs {
public:
    void ShowRateUS() override {}
};

} // namespace Ostrel
