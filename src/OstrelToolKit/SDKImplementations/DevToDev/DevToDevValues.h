#pragma once
#include "OstrelToolKit/Runtime/Core/RemoteConfigs/IRemoteConfigValue.h"
#include "OstrelToolKit/SDKImplementations/Placeholders/DefaultValueGetter.h"

namespace Ostrel {

// DevToDev's remote values for games that use it: always the caller's default.
class DevToDevRemoteValue : public DefaultValueGetter, public IRemoteConfigValue {
public:
    void SetDefaultValue(const std::string&, const std::any&) override {}
};

class DevToDevBoolValue : public DevToDevRemoteValue {};
class DevToDevFloatValue : public DevToDevRemoteValue {};
class DevToDevIntValue : public DevToDevRemoteValue {};
class DevToDevStringValue : public DevToDevRemoteValue {};

} // namespace Ostrel
