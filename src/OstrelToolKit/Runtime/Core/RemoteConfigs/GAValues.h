#pragma once
#include <cstdint>
#include <string>

#include "OstrelToolKit/Runtime/Core/RemoteConfigs/IRemoteConfigValueGetter.h"

namespace Ostrel {

// Typed reads of the analytics service's remote values. Nothing is kept: every
// lookup asks the service again. Missing, empty or unparsable text gives the default.
class GAIntValue : public IRemoteConfigValueGetter<std::int32_t> {
public:
    std::int32_t TryGetValue(const std::string& id, const std::int32_t& defaultValue) override;
};

class GAFloatValue : public IRemoteConfigValueGetter<float> {
public:
    float TryGetValue(const std::string& id, const float& defaultValue) override;
};

class GAStringValue : public IRemoteConfigValueGetter<std::string> {
public:
    std::string TryGetValue(const std::string& id, const std::string& defaultValue) override;
};

class GABoolValue : public IRemoteConfigValueGetter<bool> {
public:
    bool TryGetValue(const std::string& id, const bool& defaultValue) override;
};

} // namespace Ostrel
