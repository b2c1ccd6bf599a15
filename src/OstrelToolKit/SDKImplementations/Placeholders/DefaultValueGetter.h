#pragma once
#include <cstdint>
#include <string>

#include "OstrelToolKit/Runtime/Core/RemoteConfigs/IRemoteConfigValueGetter.h"

namespace Ostrel {

// A getter of an SDK this build does not call: every type, always the caller's default.
class DefaultValueGetter : public IRemoteConfigValueGetter<std::int32_t>,
                           public IRemoteConfigValueGetter<float>,
                           public IRemoteConfigValueGetter<std::string>,
                           public IRemoteConfigValueGetter<bool> {
public:
    std::int32_t TryGetValue(const std::string&, const std::int32_t& defaultValue) override {
        return defaultValue;
    }
    float TryGetValue(const std::string&, const float& defaultValue) override { return defaultValue; }
    std::string TryGetValue(const std::string&, const std::string& defaultValue) override {
        return defaultValue;
    }
    bool TryGetValue(const std::string&, const bool& defaultValue) override { return defaultValue; }
};

} // namespace Ostrel
