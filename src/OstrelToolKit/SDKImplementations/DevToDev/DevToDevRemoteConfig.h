#pragma once
#include "OstrelToolKit/Runtime/Core/RemoteConfigs/IRemoteConfig.h"
#include "engine/Event.h"

namespace Ostrel {

// Where DevToDev would announce new remote values; nothing raises it in this build.
class DevToDevRemoteConfigListener {
public:
    static engine::Event<>& OnConfigUpdated();
};

// DevToDev as a remote-configuration source: initialised at once, announcing
// an update whenever the listener reports one.
class DevToDevRemoteConfig : public IRemoteConfig {
public:
    ~DevToDevRemoteConfig() override;
    void RaiseEventConfigUpdated() override;
    engine::Task<> InitAsync() override;
    bool IsInitialized() const override { return _isInited; }

private:
    bool _isInited = false;
    engine::Connection _configUpdated;
};

} // namespace Ostrel
