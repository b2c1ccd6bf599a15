/*
 * Three abstract adapters stand between AdManager and whatever shows the adverts, one for each
 * kind of advert. AdManager holds them by shared_ptr and can swap them while it runs, and the
 * virtual destructors let an adapter be deleted through its interface.
 */
#pragma once
#include <functional>
#include <string>

namespace Ostrel {

using AdCallback = std::function<void()>;

class IInterstial {
public:
    virtual ~IInterstial() = default;
    // AdManager passes the prefixed name here, such as "ad_interstitial_on_win_screen".
    virtual void ShowInterstitial(const std::string& placementID) = 0;
    virtual bool IsInterAvailable(const std::string& placementID) = 0;
};

// Either callback may be empty; the reward belongs in rwCompleted.
class IRewardedAd {
public:
    virtual ~IRewardedAd() = default;
    virtual bool IsRewardedVideoReady() = 0;
    virtual void ShowRewarded(const std::string& placementId, AdCallback rwCompleted,
                              AdCallback rwClosed) = 0;
    virtual bool IsRewardedAvailable(const std::string& placementId) = 0;
};

class IBannerAd {
public:
    virtual ~IBannerAd() = default;
    virtual bool IsBannerVisible() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool IsBannerAvailable(const std::string& placementId) = 0;
};

} // namespace Ostrel
