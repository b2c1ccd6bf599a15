#include "OstrelToolKit/SDKImplementations/DevToDev/DevToDevRemoteConfig.h"

namespace Ostrel {

engine::Event<>& DevToDevRemoteConfigListener::OnConfigUpdated() {
    static engine::Event<> event;
    return event;
}

DevToDevRemoteConfig::~DevToDevRemoteConfig() {
    // The listener's event outlives every source; a dead source must not be called.
    _configUpdated.Disconnect();
}

void DevToDevRemoteConfig::RaiseEventConfigUpdated() {
    RaiseConfigUpdatedOnBus();
}

engine::Task<> DevToDevRemoteConfig::InitAsync() {
    _configUpdated.Disconnect();
    _configUpdated =
        DevToDevRemoteConfigListener::OnConfigUpdated().Connect([this] { RaiseEventConfigUpdated(); });
    _isInited = true;
    return engine::Task<>::CompletedTask();
}

} // namespace Ostrel
