#pragma once
#include "OstrelToolKit/Runtime/Core/PushNotifications/PushNotificationService.h"

namespace Ostrel {

// Firebase's push service for games that use it: nothing to start in this build.
class FirebasePushNotificationService : public IPushNotificationService {
public:
    void Init() override {}
};

} // namespace Ostrel
