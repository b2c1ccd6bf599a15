/*
 * Puts the advert type in front of a placement name, so "on_win_screen" becomes
 * "ad_interstitial_on_win_screen"; banner names pass unchanged.
 */
#include "OstrelToolKit/Runtime/Core/Ads/AdPlacementNameCreator.h"

namespace Ostrel {

std::string AdPlacementNameCreator::GetPlacementName(const std::string& placementId, AdTypes type) {
    if (type != AdTypes::Interstitial && type != AdTypes::Rewarded)
        return placementId;
    const std::string& prefix = type == AdTypes::Interstitial ? _interstitialPrefix : _rewardedPrefix;
    // The prefix counts wherever it stands in the name, so a second pass adds nothing.
    if (placementId.find(prefix) != std::string::npos)
        return placementId;
    return prefix + placementId;
}

} // namespace Ostrel
