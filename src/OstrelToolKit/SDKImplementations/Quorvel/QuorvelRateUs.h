#pragma once
#include "OstrelToolKit/Runtime/Core/RateUs/IRateUs.h"

namespace Ostrel {

// Quorvel's store rating for games that use it; nothing in this build.
class QuorvelRateUs : public IRateUs {
public:
    QuorvelRateUs();
    void ShowRateUS() override {}
};

} // namespace Ostrel
