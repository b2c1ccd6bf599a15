#pragma once
#include <string>

#include "OstrelToolKit/Runtime/Core/EventsObserver/EventEnums.h"

namespace Ostrel {

// Event names are never literals: raiser and subscriber build them from the
// same enum values, joined without a separator (type first, then action).
class EventsNameCreator {
public:
    static std::string GetName(GameLoopEnum gameLoop);
    static std::string GetName(AdTypes adType, AdActionsEnum action);
    static std::string GetName(GameLoopEnum gameLoop, PushActionsEnum action);
    static std::string GetName(RateUsEnum rateUs);
};

// The game names its advert events through this one; same rule, same results.
class AdEventsNameCreator {
public:
    static std::string GetName(AdTypes adType, AdActionsEnum action);
    static std::string GetName(GameLoopEnum gameLoop);
};

} // namespace Ostrel
