#pragma once
#include "OstrelToolKit/Runtime/Core/RemoteConfigs/IRemoteConfig.h"
#include "engine/Event.h"

namespace Ostrel {

// The offline placeholder: never initialised, so every lookup gives the default.
class NoInternetRemoteConfig : public IRemoteConfig {
public:
    void RaiseEventConfigUpdated() override;
    engine::Task<> InitAsync() override { return engine::Task<>::CompletedTask(); }
    bool IsInitialized() const override { return false; }

    // Nothing raises it.
    engine::Event<> OnConfigUpdated;
};

} // namespace Ostrel
