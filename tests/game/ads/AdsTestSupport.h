/*
 * Subscribes to four interstitial event names at construction and appends their raises to one
 * shared list, so a test can check order across names directly or tally one name through Count.
 */
#pragma once
#include <map>
#include <string>
#include <vector>

#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsNameCreator.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsObserver.h"
#include "engine/Event.h"

namespace ads_test {

// Records, in order, every raise of the interstitial events on the bus.
class InterstitialEvents {
public:
    InterstitialEvents() {
        using Ostrel::AdActionsEnum;
        for (AdActionsEnum action : {AdActionsEnum::Request, AdActionsEnum::Shown, AdActionsEnum::Hidden,
                                     AdActionsEnum::AvailabilityStatus}) {
            const std::string name =
                Ostrel::EventsNameCreator::GetName(Ostrel::AdTypes::Interstitial, action);
            _connections.emplace_back(Ostrel::EventsObserver::Instance().Connect(
                name, [this, name](Ostrel::ObservableData*) { raised.push_back(name); }));
        }
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& r : raised)
            n += r == name ? 1 : 0;
        return n;
    }

    std::vector<std::string> raised;

private:
    // Declared after the list, so these are destroyed first and disconnect while it still exists.
    // The callbacks hold this, so the recorder must stay at one address.
    std::vector<engine::ScopedConnection> _connections;
};

} // namespace ads_test
