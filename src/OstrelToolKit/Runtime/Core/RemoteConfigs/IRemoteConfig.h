#pragma once
#include "engine/Task.h"

namespace Ostrel {

// A source of remote values.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;
    // Raises "RemoteConfigUpdated" with a new empty payload.
    virtual void RaiseEventConfigUpdated() = 0;
    virtual engine::Task<> InitAsync() = 0;
    virtual bool IsInitialized() const = 0;

protected:
    // What every source's RaiseEventConfigUpdated does.
    static void RaiseConfigUpdatedOnBus();
};

} // namespace Ostrel
