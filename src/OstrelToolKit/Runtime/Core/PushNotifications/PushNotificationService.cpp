/*
 * Gives the placeholder push service a start that only writes a debug log line.
 */
#include "OstrelToolKit/Runtime/Core/PushNotifications/PushNotificationService.h"

#include "OstrelToolKit/Runtime/Core/Utils/OstrelGamesLoger.h"

namespace Ostrel {

void DummyPushNotificationService::Init() {
    OstrelGamesLoger::DebugLog("DummyPushNotification: Init");
}

} // namespace Ostrel
