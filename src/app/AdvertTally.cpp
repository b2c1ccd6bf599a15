/*
 * Counts adverts from events on the observer bus and countdown panels by polling once a frame.
 */
#include "app/AdvertTally.h"

#include <any>

#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsNameCreator.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsObserver.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/ObservableEventKeys.h"
#include "Scripts/UI/Screens/AdNotifierScreen/AdNotifier.h"

namespace app {
namespace {
// A watcher must never stop a raise: a payload it cannot read counts as not watched.
bool WatchedToTheEnd(const Ostrel::ObservableData* data) {
    if (!data)
        return false;
    auto it = data->find(Ostrel::ObservableEventKeys::AdWatchResult);
    if (it == data->end())
        return false;
    // The pointer form of any_cast gives null for another payload type, where the reference form
    // would throw.
    const auto* result = std::any_cast<Ostrel::AdActionsEnum>(&it->second);
    return result && *result == Ostrel::AdActionsEnum::Watched;
}
} // namespace

// The handlers capture this, so the tally must stay at one address while its connections live.
AdvertTally::AdvertTally() {
    using Ostrel::AdActionsEnum;
    using Ostrel::AdTypes;
    auto& bus = Ostrel::EventsObserver::Instance();
    _connections.emplace_back(
        bus.Connect(Ostrel::EventsNameCreator::GetName(AdTypes::Interstitial, AdActionsEnum::Shown),
                    [this](Ostrel::ObservableData*) { ++_interstitials; }));
    _connections.emplace_back(
        bus.Connect(Ostrel::EventsNameCreator::GetName(AdTypes::Rewarded, AdActionsEnum::Hidden),
                    [this](Ostrel::ObservableData* data) { _rewarded += WatchedToTheEnd(data) ? 1 : 0; }));
}

void AdvertTally::Watch() {
    const bool up = AdNotifier::IsShowing();
    // Counts only the change from hidden to showing: the frames no, yes, yes, no, yes make two
    // countdowns.
    if (up && !_countdownUp)
        ++_countdowns;
    _countdownUp = up;
}

} // namespace app
