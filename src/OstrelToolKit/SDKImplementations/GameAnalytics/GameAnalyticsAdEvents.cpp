/*
 * Translates the toolkit's advert action and type into the service's enums and sends them with the
 * SDK name and placement unchanged.
 */
#include "OstrelToolKit/SDKImplementations/GameAnalytics/GameAnalyticsAdEvents.h"

#include "sdk/Analytics/GameAnalytics.h"

namespace Ostrel {

void GameAnalyticsAdEvents::SendAdEvent(AdActionsEnum adAction, AdTypes adType, const std::string& adSdkName,
                                        const std::string& adPlacement) {
    sdk::GameAnalytics::NewAdEvent(Decode(adAction), Decode(adType), adSdkName, adPlacement);
}

sdk::GAAdAction GameAnalyticsAdEvents::Decode(AdActionsEnum adAction) {
    // The cast keeps the number, so both enums must number their shared actions alike; reordering
    // either one would silently change what is reported.
    return static_cast<sdk::GAAdAction>(static_cast<std::int32_t>(adAction));
}

sdk::GAAdType GameAnalyticsAdEvents::Decode(AdTypes adType) {
    switch (adType) {
    case AdTypes::Banner:
        return sdk::GAAdType::Banner;
    case AdTypes::Interstitial:
        return sdk::GAAdType::Interstitial;
    case AdTypes::Rewarded:
        return sdk::GAAdType::RewardedVideo;
    }
    // There is no default label above, so a compiler can warn when a new AdTypes value has no
    // case.
    return sdk::GAAdType::Undefined;
}

} // namespace Ostrel
