#pragma once
#include "OstrelToolKit/Runtime/Core/Ads/AdInterfaces.h"

namespace Ostrel {

// The live advert adapter of this build: every advert completes at once and is
// reported as watched, callbacks and bus events included, inside the request.
class DummyAdsImplementation : public IInterstial, public IRewardedAd, public IBannerAd {
public:
    void ShowInterstitial(const std::string& placementID) override;
    bool IsInterAvailable(const std::string&) override { return true; }

    bool IsRewardedVideoReady() override { return true; }
    // Closing callback first, then completion, then the bus events.
    void ShowRewarded(const std::string& placementId, AdCallback rwCompleted, AdCallback rwClosed) override;
    bool IsRewardedAvailable(const std::string&) override { return true; }

    bool IsBannerVisible() override { return _isBannerVisible; }
    void ShowBanner() override { _isBannerVisible = true; }
    void HideBanner() override { _isBannerVisible = false; }
    bool IsBannerAvailable(const std::string&) override { return true; }

private:
    bool _isBannerVisible = false;
};

} // namespace Ostrel
