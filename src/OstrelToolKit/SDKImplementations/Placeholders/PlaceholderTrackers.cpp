/*
 * Writes events to the debug log instead of sending them, which leaves a trace of what was
 * dropped.
 */
#include "OstrelToolKit/SDKImplementations/Placeholders/PlaceholderTrackers.h"

#include "OstrelToolKit/Runtime/Core/Utils/OstrelGamesLoger.h"

namespace Ostrel {

// Only the name is logged; the event's values are not recorded.
void NoInternetTracker::TrackEvent(const DesignEvent& designEvent) {
    OstrelGamesLoger::DebugLog("Trying to track event with no internet connection, event name: " +
                               designEvent.EventName);
}

void DummyEventTracker::TrackEvent(const DesignEvent& designEvent) {
    // The values are turned into JSON just for this line.
    OstrelGamesLoger::DebugLog("[Dummy] Design event Name: " + designEvent.EventName +
                               " Values: " + engine::DumpJson(designEvent.ValuesAsJson()));
}

} // namespace Ostrel
