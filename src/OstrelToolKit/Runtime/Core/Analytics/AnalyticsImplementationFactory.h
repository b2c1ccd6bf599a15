#pragma once
#include <memory>
#include <vector>

#include "OstrelToolKit/Runtime/Core/Analytics/AnalyticsTrackersHolder.h"
#include "OstrelToolKit/Runtime/Data/TrackersEnum.h"

namespace Ostrel {

class AnalyticsSettings;

// Turns the analytics settings' lists of tracker names into tracker lists.
class AnalyticsImplementationFactory {
public:
    // The working trackers, one shared instance each, made on first use.
    static const TrackersList& TrackersImplementations();

    // From the GooglePlay entry of the settings; throws when there is none.
    static std::shared_ptr<AnalyticsTrackersHolder> CreateTrackersList(const AnalyticsSettings& settings);
    // Every registered tracker whose full type name holds the member's name, in
    // the settings' order; a list that matches nothing gets a new DummyEventTracker.
    static TrackersList CreateTrackersFromSettings(const std::vector<TrackersEnum>& trackersEnums,
                                                   const TrackersList& trackersImplementations);
};

} // namespace Ostrel
