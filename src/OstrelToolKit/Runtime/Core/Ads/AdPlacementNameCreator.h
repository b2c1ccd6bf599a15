#pragma once
#include <string>

#include "OstrelToolKit/Runtime/Core/EventsObserver/EventEnums.h"

namespace Ostrel {

class AdPlacementNameCreator {
public:
    inline static const std::string _interstitialPrefix = "ad_interstitial_";
    inline static const std::string _rewardedPrefix = "ad_rewarded_";

    // Interstitial and rewarded names get their prefix unless they hold it already.
    static std::string GetPlacementName(const std::string& placementId, AdTypes type);
};

} // namespace Ostrel
