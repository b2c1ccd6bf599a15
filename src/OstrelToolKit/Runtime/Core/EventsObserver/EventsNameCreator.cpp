/*
 * Builds event names by joining enum member names; the advert variant delegates to the general
 * one, so a change made there reaches both.
 */
#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsNameCreator.h"

namespace Ostrel {

std::string EventsNameCreator::GetName(GameLoopEnum gameLoop) {
    return ToString(gameLoop);
}

std::string EventsNameCreator::GetName(AdTypes adType, AdActionsEnum action) {
    // Rewarded with Watched gives "RewardedWatched".
    return ToString(adType) + ToString(action);
}

std::string EventsNameCreator::GetName(GameLoopEnum gameLoop, PushActionsEnum action) {
    // PushNotification with PushOpened gives "PushNotificationPushOpened", so the word Push
    // appears twice.
    return ToString(gameLoop) + ToString(action);
}

std::string EventsNameCreator::GetName(RateUsEnum rateUs) {
    return ToString(rateUs);
}

std::string AdEventsNameCreator::GetName(AdTypes adType, AdActionsEnum action) {
    return EventsNameCreator::GetName(adType, action);
}

std::string AdEventsNameCreator::GetName(GameLoopEnum gameLoop) {
    return EventsNameCreator::GetName(gameLoop);
}

} // namespace Ostrel
