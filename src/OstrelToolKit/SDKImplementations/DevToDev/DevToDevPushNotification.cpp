/*
 * Turns DevToDev push callbacks into events on the bus. Each callback chooses an action, and Raise
 * builds the event name from PushNotification and that action, then sends a payload with a single
 * entry.
 */
#include "OstrelToolKit/SDKImplementations/DevToDev/DevToDevPushNotification.h"

#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsNameCreator.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsObserver.h"

namespace Ostrel {
namespace {
// Subscribers find the text under key: "message" for opened and received pushes, "token" for
// registrations.
void Raise(PushActionsEnum action, const char* key, const std::string& value) {
    EventsObserver::Instance().RaiseEvent(EventsNameCreator::GetName(GameLoopEnum::PushNotification, action),
                                          ObservableData{{key, value}});
}
} // namespace

void DevToDevPushNotificationListener::RaisePushOpened(const std::string& message) {
    Raise(PushActionsEnum::PushOpened, "message", message);
}

void DevToDevPushNotificationListener::RaisePushReceived(const std::string& message) {
    Raise(PushActionsEnum::PushReceived, "message", message);
}

void DevToDevPushNotificationListener::RaisePushRegistered(bool success, const std::string& token) {
    // The result only selects the event name; a failed registration carries its token argument
    // under the same key.
    Raise(success ? PushActionsEnum::PushRegisteredSuccess : PushActionsEnum::PushRegisteredError, "token",
          token);
}

} // namespace Ostrel
