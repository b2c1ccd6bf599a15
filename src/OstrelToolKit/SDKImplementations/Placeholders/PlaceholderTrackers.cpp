#include "OstrelToolKit/SDKImplementations/Placeholders/PlaceholderTrackers.h"

#include "OstrelToolKit/Runtime/Core/Utils/OstrelGamesLoger.h"
#include "OstrelToolKit/Runtime/Helpers/Extensions.h"

namespace Ostrel {

void NoInternetTracker::TrackEvent(const DesignEvent& designEvent) {
    OstrelGamesLoger::DebugLog("Trying to track event with no internet connection, event name: " +
                               designEvent.EventName);
}

void DummyEventTracker::TrackEvent(const DesignEvent& designEvent) {
    OstrelGamesLoger::DebugLog("[Dummy] Design event Name: " + designEvent.EventName +
                               " Values: " + Extensions::ToJson(designEvent.Values()));
}

} // namespace Ostrel
