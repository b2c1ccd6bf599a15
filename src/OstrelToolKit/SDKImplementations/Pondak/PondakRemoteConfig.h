#pragma once
#include "OstrelToolKit/Runtime/Core/RemoteConfigs/IRemoteConfig.h"
#include "engine/Event.h"

namespace Ostrel {

// Pondak as a remote-configuration source for games that use it: initialised at once.
class PondakRemoteConfig : public IRemoteConfig {
public:
    void RaiseEventConfigUpdated() override;
    engine::Task<> InitAsync() override;
    bool IsInitialized() const override { return _isInited; }

    // Nothing raises it in this build.
    engine::Event<> OnConfigUpdated;

private:
    bool _isInited = false;
};

} // namespace Ostrel
