#pragma once
#include "OstrelToolKit/Runtime/Core/PushNotifications/IPushNotificationListener.h"
#include "OstrelToolKit/Runtime/Core/PushNotifications/PushNotificationService.h"

namespace Ostrel {

// DevToDev's push service for games that use it: nothing to start in this build.
class DevToDevPushNotificationService : public IPushNotificationService {
public:
    void Init() override {}
};

// DevToDev's push callbacks, raised on the bus as the toolkit's push events.
class DevToDevPushNotificationListener : public IPushNotificationListener {
public:
    void RaisePushOpened(const std::string& message) override;
    void RaisePushReceived(const std::string& message) override;
    void RaisePushRegistered(bool success, const std::string& token) override;
};

} // namespace Ostrel
