/*
 * Passes a request to announce an update on to the shared bus helper.
 */
#include "OstrelToolKit/Runtime/Core/RemoteConfigs/NoInternetRemoteConfig.h"

namespace Ostrel {

void NoInternetRemoteConfig::RaiseEventConfigUpdated() {
    RaiseConfigUpdatedOnBus();
}

} // namespace Ostrel
