/*
 * Forwards config updates to the bus and completes its start without waiting.
 */
#include "OstrelToolKit/SDKImplementations/Pondak/PondakRemoteConfig.h"

namespace Ostrel {

void PondakRemoteConfig::RaiseEventConfigUpdated() {
    RaiseConfigUpdatedOnBus();
}

engine::Task<> PondakRemoteConfig::InitAsync() {
    // Set before the task is returned, so IsInitialized is true as soon as InitAsync returns,
    // awaited or not.
    _isInited = true;
    return engine::Task<>::CompletedTask();
}

} // namespace Ostrel
