/*
 * Answers an advert request by reporting a watched advert before the call returns. An interstitial
 * goes straight to the bus events, while a rewarded advert runs its callbacks first; both end in
 * RaiseWatched.
 */
#include "OstrelToolKit/SDKImplementations/Dummy/DummyAdsImplementation.h"

#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsNameCreator.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsObserver.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/ObservableEventKeys.h"

namespace Ostrel {
namespace {
void RaiseWatched(AdTypes type, const std::string& placement) {
    // One payload serves all three events, so even Shown already carries the Watched result. It is
    // a local passed by address and is valid only until this function returns.
    ObservableData payload{{ObservableEventKeys::AdPlacement, placement},
                           {ObservableEventKeys::AdAvailabilityStatus, true},
                           {ObservableEventKeys::AdWatchResult, AdActionsEnum::Watched}};
    auto& bus = EventsObserver::Instance();
    bus.RaiseEvent(EventsNameCreator::GetName(type, AdActionsEnum::Shown), &payload);
    bus.RaiseEvent(EventsNameCreator::GetName(type, AdActionsEnum::Hidden), &payload);
    bus.RaiseEvent(EventsNameCreator::GetName(type, AdActionsEnum::AvailabilityStatus), &payload);
}
} // namespace

void DummyAdsImplementation::ShowInterstitial(const std::string& placementID) {
    RaiseWatched(AdTypes::Interstitial, placementID);
}

void DummyAdsImplementation::ShowRewarded(const std::string& placementId, AdCallback rwCompleted,
                                          AdCallback rwClosed) {
    // Either callback may be empty. Both run before the bus events, so the caller has its reward
    // handled before subscribers hear of the advert.
    if (rwClosed)
        rwClosed();
    if (rwCompleted)
        rwCompleted();
    RaiseWatched(AdTypes::Rewarded, placementId);
}

} // namespace Ostrel
