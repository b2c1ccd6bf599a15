/*
 * Copies the present values of a design event into a list of text pairs, sends them to AppsFlyer
 * under the event's name, then logs the event.
 */
#include "OstrelToolKit/SDKImplementations/AppsFlyer/AppsFlyerDesignEventsTracker.h"

#include "OstrelToolKit/Runtime/Core/Utils/OstrelGamesLoger.h"
#include "sdk/Attribution/AppsFlyer.h"

namespace Ostrel {

void AppsFlyerDesignEventsTracker::TrackEvent(const DesignEvent& designEvent) {
    sdk::AppsFlyerEventValues values;
    // Only an absent value is skipped; one that is present but empty is still sent.
    for (const auto& [key, value] : designEvent.Values())
        if (value)
            values.emplace_back(key, *value);
    sdk::AppsFlyer::SendEvent(designEvent.EventName, values);
    OstrelGamesLoger::DebugLog("[AppsFlyer] Design event Name: " + designEvent.EventName +
                               " Values: " + engine::DumpJson(designEvent.ValuesAsJson()));
}

} // namespace Ostrel
