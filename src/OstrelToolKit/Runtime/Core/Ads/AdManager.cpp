/*
 * Requests for adverts pass through a fixed chain: the limiter's pacing, the stored switch for the
 * type, the prefixed placement name, a Request event on the bus, then the adapter. Banners skip
 * the name and the event. If the settings ask for it, win and fail events from the game loop start
 * an interstitial by the same path. The switches live in PlayerPrefs, so they are shared by all
 * instances and outlast the run, while the adapters belong to the instance and can be replaced
 * through SetImplementation.
 */
#include "OstrelToolKit/Runtime/Core/Ads/AdManager.h"

#include "OstrelToolKit/Runtime/Core/Ads/AdPlacementNameCreator.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsNameCreator.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsObserver.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/ObservableEventKeys.h"
#include "OstrelToolKit/Runtime/Data/SDKSettings.h"
#include "engine/PlayerPrefs.h"

namespace Ostrel {
namespace {
// A key that was never stored reads as 1, so each advert type is on until something turns it off.
bool Switch(const char* key) {
    return engine::PlayerPrefs::GetInt(key, 1) == 1;
}
void SetSwitch(const char* key, bool value) {
    engine::PlayerPrefs::SetInt(key, value ? 1 : 0);
}
// Subscribing and unsubscribing both take the event name from here, so the two cannot drift apart.
std::string Win() {
    return EventsNameCreator::GetName(GameLoopEnum::Win);
}
std::string Fail() {
    return EventsNameCreator::GetName(GameLoopEnum::Fail);
}
} // namespace

AdManager::AdManager(std::shared_ptr<IInterstial> interstitialSystem,
                     std::shared_ptr<IRewardedAd> rewardedSystem, std::shared_ptr<AdsLimiter> adsLimiter,
                     std::shared_ptr<IBannerAd> bannerSystem, std::shared_ptr<GameStatistic> gameStatistic)
    : _interstitialSystem(std::move(interstitialSystem)), _rewardedSystem(std::move(rewardedSystem)),
      _bannerSystem(std::move(bannerSystem)), _gameStatistic(std::move(gameStatistic)),
      _adsLimiter(std::move(adsLimiter)) {
    // Without settings the automatic interstitials stay off. The answer is kept in _useAutoInter
    // because the destructor must undo just what was subscribed here, even if the settings have
    // changed since.
    auto settings = SDKSettings::Instance();
    _useAutoInter = settings && settings->adsSettings().automaticInterOnComleteLevel;
    if (_useAutoInter) {
        // Subscribing comes last, when the adapters and the limiter that the handlers need are
        // already in place.
        EventsObserver::Instance().SubscribeToEvent<&AdManager::OnGameLoopWin>(Win(), this);
        EventsObserver::Instance().SubscribeToEvent<&AdManager::OnGameLoopFail>(Fail(), this);
    }
}

AdManager::~AdManager() {
    // The bus may be gone at teardown, so Current() is tested for null before use.
    auto* bus = EventsObserver::Current();
    if (_useAutoInter && bus) {
        bus->UnsubscribeFromEvent<&AdManager::OnGameLoopWin>(Win(), this);
        bus->UnsubscribeFromEvent<&AdManager::OnGameLoopFail>(Fail(), this);
    }
}

// Replaces all three adapters at once. They are called later without a null test, so each argument
// must be a real adapter. Only this call makes IsReady() true; the adapters given to the
// constructor do not.
void AdManager::SetImplementation(std::shared_ptr<IInterstial> interImpl,
                                  std::shared_ptr<IRewardedAd> rewardedAdImpl,
                                  std::shared_ptr<IBannerAd> bannerAdImpl) {
    _interstitialSystem = std::move(interImpl);
    _rewardedSystem = std::move(rewardedAdImpl);
    _bannerSystem = std::move(bannerAdImpl);
    _isReady = true;
}

void AdManager::ShowRewardedAd(const std::string& placementId, AdCallback rwCompleted, AdCallback rwClosed) {
    if (!_adsLimiter->CanShowRW() || !IsRewardedEnabled())
        return;
    std::string placement = AdPlacementNameCreator::GetPlacementName(placementId, AdTypes::Rewarded);
    // The request is announced before the adapter runs, so listeners hear of it ahead of whatever
    // the adapter reports.
    EventsObserver::Instance().RaiseEvent(
        EventsNameCreator::GetName(AdTypes::Rewarded, AdActionsEnum::Request),
        ObservableData{{ObservableEventKeys::AdPlacement, placement}});
    // Held for the call: a handler may swap the adapter meanwhile.
    auto rewarded = _rewardedSystem;
    rewarded->ShowRewarded(placement, std::move(rwCompleted), std::move(rwClosed));
}

void AdManager::ShowInterstitialAd(const std::string& placementId) {
    // The limiter is asked first, and in play-time mode that stores the played time even when the
    // switch then refuses the advert.
    if (!_adsLimiter->CanShowInter() || !IsInterEnabled())
        return;
    std::string placement = AdPlacementNameCreator::GetPlacementName(placementId, AdTypes::Interstitial);
    EventsObserver::Instance().RaiseEvent(
        EventsNameCreator::GetName(AdTypes::Interstitial, AdActionsEnum::Request),
        ObservableData{{ObservableEventKeys::AdPlacement, placement}});
    // Copied after the event, so an adapter swapped in by a handler serves this request, and the
    // copy keeps it alive until the call returns.
    auto interstitial = _interstitialSystem;
    interstitial->ShowInterstitial(placement);
}

void AdManager::ShowBanner() {
    if (_adsLimiter->CanShowBanner() && IsBannerEnabled())
        _bannerSystem->ShowBanner();
}

// Checks neither the switch nor the limiter, so a banner can still be taken down once its type is
// off; ChangeAdAvailability relies on this.
void AdManager::HideBanner() {
    _bannerSystem->HideBanner();
}

void AdManager::ChangeAdAvailability(AdTypes type, bool isAvaliable) {
    switch (type) {
    case AdTypes::Rewarded:
        SetIsRewardedEnabled(isAvaliable);
        break;
    case AdTypes::Interstitial:
        SetIsInterEnabled(isAvaliable);
        break;
    case AdTypes::Banner:
        // The switch must be stored before ShowBanner, which reads it back and would otherwise
        // refuse to show a banner that has just been enabled.
        SetIsBannerEnabled(isAvaliable);
        if (isAvaliable)
            ShowBanner();
        else
            HideBanner();
        break;
    }
}

// The checks run from left to right and stop at the first refusal, so a switched-off type does not
// reach its adapter, and the limiter is asked last.
bool AdManager::IsAdAvailable(AdTypes type, const std::string& placementId) {
    switch (type) {
    case AdTypes::Rewarded:
        return IsRewardedEnabled() && _rewardedSystem->IsRewardedAvailable(placementId) &&
               _adsLimiter->CanShowRW();
    case AdTypes::Interstitial:
        return IsInterEnabled() && _interstitialSystem->IsInterAvailable(placementId) &&
               _adsLimiter->CanShowInter();
    case AdTypes::Banner:
        return IsBannerEnabled() && _bannerSystem->IsBannerAvailable(placementId) &&
               _adsLimiter->CanShowBanner();
    }
    // Reached only for a value outside the three cases, which counts as not available.
    return false;
}

bool AdManager::IsRewardedVideoReady() {
    return _rewardedSystem->IsRewardedVideoReady();
}

bool AdManager::IsInterEnabled() {
    return Switch("ads_inter_enabled");
}
void AdManager::SetIsInterEnabled(bool value) {
    SetSwitch("ads_inter_enabled", value);
}
bool AdManager::IsBannerEnabled() {
    return Switch("ads_banner_enabled");
}
void AdManager::SetIsBannerEnabled(bool value) {
    SetSwitch("ads_banner_enabled", value);
}
bool AdManager::IsRewardedEnabled() {
    return Switch("ads_rewarded_enabled");
}
void AdManager::SetIsRewardedEnabled(bool value) {
    SetSwitch("ads_rewarded_enabled", value);
}

// The event's payload is not needed. The placement reaches the adapter as
// "ad_interstitial_on_win_screen", and pacing and the switch can still refuse it.
void AdManager::OnGameLoopWin(ObservableData*) {
    ShowInterstitialAd("on_win_screen");
}
void AdManager::OnGameLoopFail(ObservableData*) {
    ShowInterstitialAd("on_lose_screen");
}

} // namespace Ostrel
