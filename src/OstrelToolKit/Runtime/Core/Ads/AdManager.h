#pragma once
#include <memory>
#include <string>

#include "OstrelToolKit/Runtime/Core/Ads/AdInterfaces.h"
#include "OstrelToolKit/Runtime/Core/Ads/AdsLimiter.h"
#include "OstrelToolKit/Runtime/Core/Analytics/GameStatistic.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/EventEnums.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsSubscriber.h"
#include "OstrelToolKit/Runtime/Core/Infastructure/IReadyCheck.h"

namespace Ostrel {

// The one door to adverts: checks pacing and the per-type switches, prefixes
// the placement, announces the request on the bus and hands it to the adapter.
// A refused request returns silently: no event, no callback.
class AdManager : public EventsSubscriber, public IReadyCheck {
public:
    AdManager(std::shared_ptr<IInterstial> interstitialSystem, std::shared_ptr<IRewardedAd> rewardedSystem,
              std::shared_ptr<AdsLimiter> adsLimiter, std::shared_ptr<IBannerAd> bannerSystem,
              std::shared_ptr<GameStatistic> gameStatistic);
    ~AdManager() override;

    void SetImplementation(std::shared_ptr<IInterstial> interImpl,
                           std::shared_ptr<IRewardedAd> rewardedAdImpl,
                           std::shared_ptr<IBannerAd> bannerAdImpl);
    bool IsReady() const override { return _isReady; }

    void ShowRewardedAd(const std::string& placementId, AdCallback rwCompleted, AdCallback rwClosed);
    void ShowInterstitialAd(const std::string& placementId);
    void ShowBanner();
    void HideBanner();
    void ChangeAdAvailability(AdTypes type, bool isAvaliable);
    bool IsAdAvailable(AdTypes type, const std::string& placementId);
    bool IsRewardedVideoReady();

    // Stored switches: a type is on exactly when its value is 1.
    static bool IsInterEnabled();
    static void SetIsInterEnabled(bool value);
    static bool IsBannerEnabled();
    static void SetIsBannerEnabled(bool value);
    static bool IsRewardedEnabled();
    static void SetIsRewardedEnabled(bool value);

    void OnGameLoopWin(ObservableData* data);
    void OnGameLoopFail(ObservableData* data);

    // The adapters in use (tests, and the facade's checks).
    const std::shared_ptr<IInterstial>& InterstitialSystem() const { return _interstitialSystem; }
    const std::shared_ptr<IRewardedAd>& RewardedSystem() const { return _rewardedSystem; }
    const std::shared_ptr<IBannerAd>& BannerSystem() const { return _bannerSystem; }

private:
    bool _isReady = false;
    std::shared_ptr<IInterstial> _interstitialSystem;
    std::shared_ptr<IRewardedAd> _rewardedSystem;
    std::shared_ptr<IBannerAd> _bannerSystem;
    std::shared_ptr<GameStatistic> _gameStatistic;
    std::shared_ptr<AdsLimiter> _adsLimiter;
    bool _useAutoInter = false;
};

} // namespace Ostrel
