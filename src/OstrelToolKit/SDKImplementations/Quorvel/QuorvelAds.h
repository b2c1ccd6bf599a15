/*
 * Puts the three advert interfaces on one class, so a single object can serve as interstitial,
 * rewarded and banner adapter. The interstitial and rewarded checks go through IsAdAvaliable,
 * while the banner answers come straight from this header.
 */
#pragma once
#include <string>

#include "OstrelToolKit/Runtime/Core/Ads/AdInterfaces.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/EventEnums.h"

namespace Ostrel {

// Quorvel's adverts for games that use them: nothing is ever available or shown.
class QuorvelAds : public IInterstial, public IRewardedAd, public IBannerAd {
public:
    void ShowInterstitial(const std::string&) override {}
    bool IsInterAvailable(const std::string& placementID) override;

    bool IsRewardedVideoReady() override;
    // Neither callback is stored or run, so a caller must not rely on one to continue.
    void ShowRewarded(const std::string&, AdCallback, AdCallback) override {}
    bool IsRewardedAvailable(const std::string& placementId) override;

    bool IsBannerVisible() override { return _isBannerVisible; }
    void ShowBanner() override;
    void HideBanner() override;
    // Answered directly, without the log line that the other availability checks write.
    bool IsBannerAvailable(const std::string&) override { return false; }

    // The default placement is for questions about an advert type as a whole, as
    // IsRewardedVideoReady asks.
    bool IsAdAvaliable(AdTypes type, const std::string& placement = "") const;

private:
    AdCallback _rwGrantReward;
    AdCallback _rwClosed;
    std::string _rewardPlacementId;
    std::string _interPlacementId;
    bool _isBannerVisible = false;
};

} // namespace Ostrel
