/*
 * Fills the three advert interfaces with constant answers, so a caller can hold one of these in
 * place of a working adapter and needs no special case for being offline.
 */
#pragma once
#include "OstrelToolKit/Runtime/Core/Ads/AdInterfaces.h"

namespace Ostrel {

// Offline placeholders: nothing is ever shown and no callback ever runs.
class NoInternetInterstitial : public IInterstial {
public:
    void ShowInterstitial(const std::string&) override {}
    bool IsInterAvailable(const std::string&) override { return false; }
};

class NoInternetRewarded : public IRewardedAd {
public:
    bool IsRewardedVideoReady() override { return false; }
    // A caller that continues only from one of the callbacks would wait forever, so it has to ask
    // for availability first.
    void ShowRewarded(const std::string&, AdCallback, AdCallback) override {}
    bool IsRewardedAvailable(const std::string&) override { return false; }
};

class NoInternetBanner : public IBannerAd {
public:
    bool IsBannerVisible() override { return false; }
    void ShowBanner() override {}
    void HideBanner() override {}
    bool IsBannerAvailable(const std::string&) override { return false; }
};

} // namespace Ostrel
