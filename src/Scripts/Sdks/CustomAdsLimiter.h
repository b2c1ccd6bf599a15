#pragma once
#include "OstrelToolKit/Runtime/Core/Ads/AdsLimiter.h"

// The game's hook on the toolkit's interstitial pacing; it keeps the toolkit's rules as they are.
class CustomAdsLimiter : public Ostrel::AdsLimiter {
public:
    using Ostrel::AdsLimiter::AdsLimiter;
};
