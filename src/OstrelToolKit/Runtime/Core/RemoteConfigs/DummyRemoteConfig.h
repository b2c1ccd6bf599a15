#pragma once
#include <string>

#include "OstrelToolKit/Runtime/Core/RemoteConfigs/IRemoteConfig.h"

namespace Ostrel {

// A source without values: initialised at once, announcing its (empty) update
// inside InitAsync.
class DummyRemoteConfig : public IRemoteConfig {
public:
    void RaiseEventConfigUpdated() override;
    engine::Task<> InitAsync() override;
    bool IsInitialized() const override { return _isInitialized; }

    // Always the default.
    template <class T> T TryGetValue(const std::string& /*key*/, const T& defaultValue) const {
        return defaultValue;
    }

private:
    bool _isInitialized = false;
};

} // namespace Ostrel
