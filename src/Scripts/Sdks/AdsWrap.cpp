/*
 * Gates interstitial requests, runs an optional countdown, asks the toolkit for the advert, and
 * pays the player once the toolkit reports it hidden or a reward received. One engine-held record
 * ties the steps together: a request sets the showing flag, the toolkit's events set or clear it,
 * and a count of shown events tells whether the toolkit acted on the request. SubscribeToAdEvents
 * has to run before the first request, because without its handlers that count never moves and no
 * payment follows.
 */
#include "Scripts/Sdks/AdsWrap.h"

#include <exception>
#include <string>

#include "OstrelToolKit/Runtime/Core/Ads/AdManager.h"
#include "OstrelToolKit/Runtime/Core/Ads/AdsLimiter.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsNameCreator.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsObserver.h"
#include "OstrelToolKit/Runtime/Core/Infastructure/OstrelToolKit.h"
#include "OstrelToolKit/Runtime/Core/RemoteConfigs/RemoteConfigValues.h"
#include "Scripts/Data/DataHolder.h"
#include "Scripts/Global/GlobalVariables.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/Level/LevelManager.h"
#include "Scripts/MyServices/Currency/CurrencyService.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "Scripts/Sdks/InternetConnectionTracker.h"
#include "Scripts/UI/Screens/AdNotifierScreen/AdNotifierScreen.h"
#include "engine/Engine.h"
#include "engine/FindObjects.h"
#include "engine/Log.h"

namespace {
struct AdsWrapState {
    bool isInterstitialShowing = false;
    bool subscribed = false;
    // "InterstitialShown" raises seen this run; tells a shown request from a refused one.
    int shownCount = 0;
    // The countdown that will ask for the interstitial the flag stands for.
    engine::Ref<AdNotifier> countdown;
    bool awaitingCountdown = false;
    // Kept here rather than in the countdown's callback, which then fits without the heap.
    std::string countdownPlacement;
    // Never reset, so the missing tracker is logged once and not at every request.
    bool warnedNoTracker = false;
};

AdsWrapState& State() {
    return engine::Engine::Instance().System<AdsWrapState>();
}

// Strategies 1, 2 and 3 announce the advert first; a value such as 0 or 4 goes straight to the
// toolkit.
bool IsCountdownStrategy(int strategy) {
    return strategy >= 1 && strategy <= 3;
}

// Inside a level, 1 and 3 pay money, 2 pays a ticket part and other values pay nothing.
bool PaysMoney(int strategy) {
    return strategy == 1 || strategy == 3;
}

CurrencyService* Currency() {
    return AllServices::Container().Single<CurrencyService>();
}

// Store and battle scenes: a quarter ticket, whole tickets taken out of the progress.
void AddTicketPart(bool invokeEvent) {
    CurrencyService* currency = Currency();
    if (!currency)
        return;
    currency->AddCurrency(CurrencyID::GrabTicketProgress, AdsWrap::TicketPart, nullptr, invokeEvent);
    const float progress = currency->GetCurrencyAmount(CurrencyID::GrabTicketProgress);
    // A quarter and its multiples are exact in binary floating point, so four parts counted from
    // zero meet this test without a tolerance: 0.75 + 0.25 gives 1, the progress goes back to 0
    // and one ticket is added.
    if (progress >= 1) {
        currency->AddCurrency(CurrencyID::GrabTicketProgress, -progress, nullptr, invokeEvent);
        currency->AddCurrency(CurrencyID::Tickets, 1, nullptr, invokeEvent);
    }
}
} // namespace

bool& AdsWrap::isInterstitialShowing() {
    return State().isInterstitialShowing;
}

void AdsWrap::SubscribeToAdEvents() {
    AdsWrapState& state = State();
    // A second registration would run each handler twice and so pay twice for one advert.
    if (state.subscribed)
        return;
    state.subscribed = true;
    auto& bus = Ostrel::EventsObserver::Instance();
    using Ostrel::AdActionsEnum;
    using Ostrel::AdTypes;
    bus.SubscribeToEvent(Ostrel::AdEventsNameCreator::GetName(AdTypes::Interstitial, AdActionsEnum::Hidden),
                         &AdsWrap::OnInterstitialHidden);
    bus.SubscribeToEvent(
        Ostrel::AdEventsNameCreator::GetName(AdTypes::Rewarded, AdActionsEnum::RewardRecieved),
        &AdsWrap::OnRewarded);
    bus.SubscribeToEvent(Ostrel::AdEventsNameCreator::GetName(AdTypes::Interstitial, AdActionsEnum::Shown),
                         &AdsWrap::OnInterstitialShowed);
}

AdNotifierScreen* AdsWrap::adNotifierScreen() {
    return engine::FindObjectOfType<AdNotifierScreen>();
}

void AdsWrap::ShowInterstitialAd(const std::string& placementId) {
    AdsWrapState& state = State();
    if (state.isInterstitialShowing) {
        // A countdown whose panel went away (destroyed, switched off) never asks for its
        // advert, and nothing else would clear the flag.
        const bool countdownLost =
            state.awaitingCountdown && !(state.countdown && state.countdown->IsCounting());
        if (!countdownLost)
            return;
        // Both flags are cleared before the gates below, so a request that then fails a gate still
        // leaves the way open for the next one.
        state.isInterstitialShowing = false;
        state.awaitingCountdown = false;
    }

    InternetConnectionTracker* tracker = InternetConnectionTracker::Instance();
    if (!tracker) {
        if (!state.warnedNoTracker)
            engine::Log::Warning(
                "There is no InternetConnectionTracker; interstitial requests count as offline");
        state.warnedNoTracker = true;
        return;
    }
    // This is the tracker's polled value, which is false until its first poll, so requests made
    // before that are dropped.
    if (!tracker->IsInternetAvailiable())
        return;
    Ostrel::AdsLimiter* limiter = Ostrel::OstrelToolKit::Instance().AdsLimiter();
    if (!limiter || !limiter->CanShowInter())
        return;
    // Switched off, the toolkit would refuse it: announce no advert that cannot come.
    if (!Ostrel::AdManager::IsInterEnabled())
        return;

    // Set before the countdown starts, so a second request made while it runs is turned away at
    // the top.
    state.isInterstitialShowing = true;
    const int strategy = GlobalVariables::StrategyForCharacterOpenAndAdShowing();
    if (IsCountdownStrategy(strategy)) {
        AdNotifierScreen* screen = adNotifierScreen();
        if (AdNotifier* notifier = screen ? screen->AdNotifier() : nullptr) {
            // The callback and the lost-countdown check both read these fields, so they are filled
            // in before Show can run anything.
            state.countdown = notifier;
            state.awaitingCountdown = true;
            state.countdownPlacement = placementId;
            notifier->Show([] {
                AdsWrapState& asked = State();
                // From here the flag stands for the toolkit request. The panel may stop counting
                // now without the countdown being taken for lost.
                asked.awaitingCountdown = false;
                // AskToolkit takes a reference, so a local copy keeps the text stable if another
                // request assigns countdownPlacement while the toolkit runs.
                const std::string placement = asked.countdownPlacement;
                AskToolkit(placement);
            });
            return;
        }
        engine::Log::Warning("There is no AdNotifierScreen; the interstitial shows without its countdown");
    }
    // Reached by strategies without a countdown, and by strategies 1 to 3 when no panel was found.
    AskToolkit(placementId);
}

// Decides by comparing the shown count before and after the call. If it was 4 and is still 4,
// nothing showed and the flag is cleared; if it is 5, the flag stays until the hidden event. A
// shown event that arrives after the call sets the flag again through OnInterstitialShowed.
void AdsWrap::AskToolkit(const std::string& placementId) {
    AdsWrapState& state = State();
    const int shownBefore = state.shownCount;
    // The toolkit may still refuse (switched off, cool-down) or hold an offline placeholder:
    // then no advert will ever be hidden, so the flag must not stay set.
    auto clearIfNothingShowed = [&state, shownBefore] {
        if (state.shownCount == shownBefore)
            state.isInterstitialShowing = false;
    };
    try {
        if (Ostrel::AdManager* ads = Ostrel::OstrelToolKit::Instance().adManager())
            ads->ShowInterstitialAd(placementId);
    } catch (...) {
        // Without this an exception would leave the flag set with no countdown pending, and
        // ShowInterstitialAd would turn away later requests.
        clearIfNothingShowed();
        throw;
    }
    clearIfNothingShowed();
}

void AdsWrap::OnInterstitialShowed(Ostrel::ObservableData*) {
    AdsWrapState& state = State();
    // Also covers an interstitial that did not start in ShowInterstitialAd.
    state.isInterstitialShowing = true;
    ++state.shownCount;
}

void AdsWrap::OnInterstitialHidden(Ostrel::ObservableData*) {
    AdsWrapState& state = State();
    // Cleared before any payment, so a failure while paying cannot block later requests.
    state.isInterstitialShowing = false;
    state.awaitingCountdown = false;
    const int strategy = GlobalVariables::StrategyForCharacterOpenAndAdShowing();
    // A LevelManager in the loaded scenes means a level is being played, and the strategy picks
    // the payment. Elsewhere a ticket part is added whatever the strategy.
    if (LevelManager* level = engine::FindObjectOfType<LevelManager>()) {
        if (PaysMoney(strategy)) {
            // The money the last countdown announced; none when there is no panel.
            AdNotifierScreen* screen = adNotifierScreen();
            AdNotifier* notifier = screen ? screen->AdNotifier() : nullptr;
            level->GetMoney(notifier ? notifier->Reward() : 0.0f);
        } else if (strategy == 2) {
            level->GetTicket(TicketPart);
        }
        return;
    }
    AddTicketPart(false);
}

void AdsWrap::OnRewarded(Ostrel::ObservableData*) {
    // Only strategy 2 pays for rewarded videos here; under the others this handler adds nothing.
    if (GlobalVariables::StrategyForCharacterOpenAndAdShowing() != 2)
        return;
    if (LevelManager* level = engine::FindObjectOfType<LevelManager>()) {
        level->GetTicket(TicketPart);
        return;
    }
    AddTicketPart(true);
}

bool AdsWrap::CanShowIngameAd() {
    auto* data = AllServices::Container().Single<StaticDataService>();
    // Without the data service the index counts as 0, so a configured minimum of 1 or more
    // refuses. With a minimum of 3, index 2 is refused and index 3 goes on to the global switch.
    const int index = data ? data->DataHolder().playerSportObjectsData.currObjectIndex : 0;
    if (index < Ostrel::RemoteConfigValues::min_lvl_game_ads())
        return false;
    return GlobalVariables::CanShowIngameAds();
}
