/*
 * Declares what a factory of remote value getters must provide: one getter per value type for the
 * main source and a second set for the A/B source. RemoteConfigManager asks for the typed getters
 * of both sets in its constructor and keeps them, so a factory's choice holds for that manager's
 * lifetime.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "OstrelToolKit/Runtime/Core/RemoteConfigs/DummyValue.h"
#include "OstrelToolKit/Runtime/Core/RemoteConfigs/IRemoteConfigValueGetter.h"

namespace Ostrel {

template <class T> using RemoteValueGetter = std::shared_ptr<IRemoteConfigValueGetter<T>>;

// Makes the typed getters of the main and the A/B source.
class IRemoteConfigFactory {
public:
    virtual ~IRemoteConfigFactory() = default;
    virtual RemoteValueGetter<std::int32_t> CreateGetIntValue() = 0;
    virtual RemoteValueGetter<float> CreateGetFloatValue() = 0;
    virtual RemoteValueGetter<std::string> CreateGetStringValue() = 0;
    virtual RemoteValueGetter<bool> CreateGetBoolValue() = 0;
    // Returned as its own type, not as a RemoteValueGetter<T>, because one DummyValue can serve as
    // the getter of several value types.
    virtual std::shared_ptr<DummyValue> CreateGetDummyValue() = 0;
    virtual RemoteValueGetter<std::int32_t> CreateGetIntValueForABTesting() = 0;
    virtual RemoteValueGetter<float> CreateGetFloatValueForABTesting() = 0;
    virtual RemoteValueGetter<std::string> CreateGetStringValueForABTesting() = 0;
    virtual RemoteValueGetter<bool> CreateGetBoolValueForABTesting() = 0;
    virtual std::shared_ptr<DummyValue> CreateGetDummyValueForABTesting() = 0;
};

} // namespace Ostrel
