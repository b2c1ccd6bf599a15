#pragma once
#include <memory>

#include "OstrelToolKit/Runtime/Core/RemoteConfigs/IRemoteConfig.h"

namespace Ostrel {

// The analytics service's remote values. Reports itself initialised from
// InitAsync on; announces "RemoteConfigUpdated" once its values have arrived,
// polling the service every 1000 ms. Must be owned by a shared_ptr.
class GameAnalyticsRemoteConfig : public IRemoteConfig,
                                  public std::enable_shared_from_this<GameAnalyticsRemoteConfig> {
public:
    void RaiseEventConfigUpdated() override;
    engine::Task<> InitAsync() override;
    bool IsInitialized() const override { return _isInited; }

    static constexpr int PollIntervalMs = 1000;

private:
    // Ends quietly once the source is gone.
    static engine::Task<> WaitForRemoteValues(std::weak_ptr<GameAnalyticsRemoteConfig> self);
    bool _isInited = false;
};

} // namespace Ostrel
