#pragma once
#include "OstrelToolKit/Runtime/Core/Ads/AdInterfaces.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/EventEnums.h"

namespace Ostrel {

// AppLovin adverts for games that use them: nothing is ever available or shown;
// only the banner flag follows show and hide.
class ApplovingAds : public IInterstial, public IRewardedAd, public IBannerAd {
public:
    void ShowInterstitial(const std::string&) override {}
    bool IsInterAvailable(const std::string&) override { return false; }

    bool IsRewardedVideoReady() override { return false; }
    void ShowRewarded(const std::string&, AdCallback, AdCallback) override {}
    bool IsRewardedAvailable(const std::string&) override { return false; }

    bool IsBannerVisible() override { return _isBannerVisible; }
    void ShowBanner() override { _isBannerVisible = true; }
    void HideBanner() override { _isBannerVisible = false; }
    bool IsBannerAvailable(const std::string&) override { return IsBannerVisible(); }

    bool IsAdAvaliable(AdTypes) const { return false; }

private:
    bool _isBannerVisible = false;
};

} // namespace Ostrel
