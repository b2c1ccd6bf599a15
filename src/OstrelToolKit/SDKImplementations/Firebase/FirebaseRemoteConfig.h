#pragma once
#include <memory>

#include "OstrelToolKit/Runtime/Core/RemoteConfigs/IRemoteConfig.h"

namespace Ostrel {

// Firebase as a remote-configuration source for games that use it. This build
// never fetches, so the start never finishes and the source is never initialised.
class FirebaseRemoteConfig : public IRemoteConfig {
public:
    void RaiseEventConfigUpdated() override;
    engine::Task<> InitAsync() override;
    bool IsInitialized() const override { return false; }

private:
    std::shared_ptr<engine::TaskCompletionSource<>> _taskCompletionSource;
};

} // namespace Ostrel
