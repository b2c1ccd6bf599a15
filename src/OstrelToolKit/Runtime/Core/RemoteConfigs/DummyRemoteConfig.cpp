#include "OstrelToolKit/Runtime/Core/RemoteConfigs/DummyRemoteConfig.h"

#include "OstrelToolKit/Runtime/Core/Utils/OstrelGamesLoger.h"

namespace Ostrel {

void DummyRemoteConfig::RaiseEventConfigUpdated() {
    RaiseConfigUpdatedOnBus();
}

engine::Task<> DummyRemoteConfig::InitAsync() {
    OstrelGamesLoger::DebugLog("[Dummy Inited DummyTempRemoteConfig]");
    _isInitialized = true;
    // A handler's error ends up in the returned task.
    RaiseEventConfigUpdated();
    co_return;
}

} // namespace Ostrel
