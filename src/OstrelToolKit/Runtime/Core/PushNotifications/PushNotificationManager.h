/*
 * Couples the push events on the bus with a push service chosen by a factory, behind the common
 * ready check. Construction is enough to hear events, while IsReady needs a separate Init call.
 */
#pragma once
#include <memory>

#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsSubscriber.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/ObservableData.h"
#include "OstrelToolKit/Runtime/Core/Infastructure/IReadyCheck.h"
#include "OstrelToolKit/Runtime/Core/PushNotifications/PushNotificationService.h"

namespace Ostrel {

// Chooses the concrete service in one place; the manager holds only the interface.
class PushNotificationFactory {
public:
    static std::shared_ptr<IPushNotificationService> CreatePushNotificationService() {
        return std::make_shared<DummyPushNotificationService>();
    }
};

// Logs the four push events; ready once started.
class PushNotificationManager : public EventsSubscriber, public IReadyCheck {
public:
    PushNotificationManager();
    ~PushNotificationManager() override;

    void Init();
    bool IsReady() const override { return _isReady; }

    void OnPushOpened(ObservableData* data);
    void OnPushReceived(ObservableData* data);
    void OnPushRegisteredSuccess(ObservableData* data);
    void OnPushRegisteredError(ObservableData* data);

private:
    // True adds the four handlers to the bus, false removes them.
    void Subscribe(bool subscribe);
    std::shared_ptr<IPushNotificationService> _pushNotificationService;
    bool _isReady = false;
};

} // namespace Ostrel
