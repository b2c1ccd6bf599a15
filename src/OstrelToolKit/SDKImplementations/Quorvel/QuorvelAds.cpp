/*
 * Answers the interstitial and rewarded availability questions through one shared check that logs
 * the advert type and returns false. The banner calls write a log line and change nothing else.
 */
#include "OstrelToolKit/SDKImplementations/Quorvel/QuorvelAds.h"

#include "OstrelToolKit/Runtime/Core/Utils/OstrelGamesLoger.h"

namespace Ostrel {

bool QuorvelAds::IsInterAvailable(const std::string& placementID) {
    return IsAdAvaliable(AdTypes::Interstitial, placementID);
}

bool QuorvelAds::IsRewardedVideoReady() {
    // Asked without a placement, so the empty default from the declaration is used.
    return IsAdAvaliable(AdTypes::Rewarded);
}

bool QuorvelAds::IsRewardedAvailable(const std::string& placementId) {
    return IsAdAvaliable(AdTypes::Rewarded, placementId);
}

void QuorvelAds::ShowBanner() {
    OstrelGamesLoger::DebugLog("[Quorvel] Show Banner");
}

void QuorvelAds::HideBanner() {
    OstrelGamesLoger::DebugLog("[Quorvel] Hide Banner");
}

// The placement is left unnamed because it plays no part: whatever is asked for, the line ends in
// "Result: False" and false is returned.
bool QuorvelAds::IsAdAvaliable(AdTypes type, const std::string&) const {
    const bool result = false;
    OstrelGamesLoger::DebugLog("[Quorvel] Ad is not available! Type: " + ToString(type) +
                               " Result: " + (result ? "True" : "False"));
    return result;
}

} // namespace Ostrel
