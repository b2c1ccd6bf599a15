/*
 * Ties four push events on the shared bus to handlers that each write one log line, and starts the
 * push service. The constructor subscribes before it creates the service, Init starts that service
 * and then marks the manager ready, and the destructor takes the handlers off the bus again.
 */
#include "OstrelToolKit/Runtime/Core/PushNotifications/PushNotificationManager.h"

#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsNameCreator.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsObserver.h"
#include "engine/Log.h"

namespace Ostrel {

PushNotificationManager::PushNotificationManager() {
    Subscribe(true);
    _pushNotificationService = PushNotificationFactory::CreatePushNotificationService();
}

PushNotificationManager::~PushNotificationManager() {
    Subscribe(false);
}

// Adding and removing share one body, so each event name stays paired with the same handler in
// both passes.
void PushNotificationManager::Subscribe(bool subscribe) {
    // Removal asks for Current, which can be null; then there is nothing to unsubscribe from.
    EventsObserver* bus = subscribe ? &EventsObserver::Instance() : EventsObserver::Current();
    if (!bus)
        return;
    // The handler is a template argument that cannot be deduced from the call, hence the explicit
    // operator() below.
    auto hook = [&]<auto Handler>(PushActionsEnum action) {
        std::string name = EventsNameCreator::GetName(GameLoopEnum::PushNotification, action);
        if (subscribe)
            bus->SubscribeToEvent<Handler>(name, this);
        else
            bus->UnsubscribeFromEvent<Handler>(name, this);
    };
    hook.template operator()<&PushNotificationManager::OnPushOpened>(PushActionsEnum::PushOpened);
    hook.template operator()<&PushNotificationManager::OnPushReceived>(PushActionsEnum::PushReceived);
    hook.template operator()<&PushNotificationManager::OnPushRegisteredSuccess>(
        PushActionsEnum::PushRegisteredSuccess);
    hook.template operator()<&PushNotificationManager::OnPushRegisteredError>(
        PushActionsEnum::PushRegisteredError);
}

void PushNotificationManager::Init() {
    _pushNotificationService->Init();
    // Set after the service's Init returns, so an exception there leaves the manager not ready.
    _isReady = true;
}

void PushNotificationManager::OnPushOpened(ObservableData*) {
    engine::Log::Info("PushNotificationManager OnPushOpened");
}
void PushNotificationManager::OnPushReceived(ObservableData*) {
    engine::Log::Info("PushNotificationManager OnPushReceived");
}
void PushNotificationManager::OnPushRegisteredSuccess(ObservableData*) {
    engine::Log::Info("PushNotificationManager OnPushRegisteredSuccess");
}
void PushNotificationManager::OnPushRegisteredError(ObservableData*) {
    engine::Log::Info("PushNotificationManager OnPushRegisteredError");
}

} // namespace Ostrel
