#pragma once
#include "OstrelToolKit/Runtime/Core/RemoteConfigs/IRemoteConfigFactory.h"

namespace Ostrel {

// Analytics-service getters where the SDK settings select that service as the
// source (SelectedSDK for the main set, SelectedABSDK for the A/B set), getters
// without a source otherwise. The settings are read at each call.
class RemoteConfigFactory : public IRemoteConfigFactory {
public:
    RemoteValueGetter<std::int32_t> CreateGetIntValue() override;
    RemoteValueGetter<float> CreateGetFloatValue() override;
    RemoteValueGetter<std::string> CreateGetStringValue() override;
    RemoteValueGetter<bool> CreateGetBoolValue() override;
    std::shared_ptr<DummyValue> CreateGetDummyValue() override;
    RemoteValueGetter<std::int32_t> CreateGetIntValueForABTesting() override;
    RemoteValueGetter<float> CreateGetFloatValueForABTesting() override;
    RemoteValueGetter<std::string> CreateGetStringValueForABTesting() override;
    RemoteValueGetter<bool> CreateGetBoolValueForABTesting() override;
    std::shared_ptr<DummyValue> CreateGetDummyValueForABTesting() override;

    // Whether the settings select the analytics service as the main or the A/B source.
    static bool MainUsesGameAnalytics();
    static bool ABUsesGameAnalytics();
};

} // namespace Ostrel
