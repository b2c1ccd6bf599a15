#pragma once
#include <string>

#include "OstrelToolKit/Runtime/Core/EventsObserver/EventEnums.h"
#include "sdk/Analytics/GATypes.h"

namespace Ostrel {

// The toolkit's advert events as the analytics service's advert events.
class GameAnalyticsAdEvents {
public:
    static void SendAdEvent(AdActionsEnum adAction, AdTypes adType, const std::string& adSdkName,
                            const std::string& adPlacement);
    // By number: the service names 0 to 6; higher actions go on as their numbers.
    static sdk::GAAdAction Decode(AdActionsEnum adAction);
    // A type the service does not know is its undefined type.
    static sdk::GAAdType Decode(AdTypes adType);
};

} // namespace Ostrel
