/*
 * Builds each typed getter by testing one flag in the SDK settings: if set, the getter reads the
 * analytics service; if not, a DummyValue takes its place. The main and A/B sets test different
 * settings fields but use the same getter classes, so when both select the service, both read it
 * in the same way. A later change of the settings affects only getters made afterwards.
 */
#include "OstrelToolKit/Runtime/Core/RemoteConfigs/RemoteConfigFactory.h"

#include "OstrelToolKit/Runtime/Core/RemoteConfigs/GAValues.h"
#include "OstrelToolKit/Runtime/Data/SDKSettings.h"

namespace Ostrel {
namespace {
using SDK = RemoteConfigSettings::SDK;

// The two branches make different types, yet both convert to RemoteValueGetter<T>: TGameAnalytics
// must implement the getter interface for T, and DummyValue for every T used here.
template <class T, class TGameAnalytics> RemoteValueGetter<T> Choose(bool useGameAnalytics) {
    if (useGameAnalytics)
        return std::make_shared<TGameAnalytics>();
    return std::make_shared<DummyValue>();
}
} // namespace

bool RemoteConfigFactory::MainUsesGameAnalytics() {
    auto settings = SDKSettings::Instance();
    // Without a settings object the answer is false, so the typed getters fall back to DummyValue.
    return settings &&
           RemoteConfigSettings::HasFlag(settings->remoteConfigSettings().SelectedSDK, SDK::GameAnalytics);
}

bool RemoteConfigFactory::ABUsesGameAnalytics() {
    auto settings = SDKSettings::Instance();
    return settings &&
           RemoteConfigSettings::HasFlag(settings->remoteConfigSettings().SelectedABSDK, SDK::GameAnalytics);
}

RemoteValueGetter<std::int32_t> RemoteConfigFactory::CreateGetIntValue() {
    return Choose<std::int32_t, GAIntValue>(MainUsesGameAnalytics());
}
RemoteValueGetter<float> RemoteConfigFactory::CreateGetFloatValue() {
    return Choose<float, GAFloatValue>(MainUsesGameAnalytics());
}
RemoteValueGetter<std::string> RemoteConfigFactory::CreateGetStringValue() {
    return Choose<std::string, GAStringValue>(MainUsesGameAnalytics());
}
RemoteValueGetter<bool> RemoteConfigFactory::CreateGetBoolValue() {
    return Choose<bool, GABoolValue>(MainUsesGameAnalytics());
}
std::shared_ptr<DummyValue> RemoteConfigFactory::CreateGetDummyValue() {
    return std::make_shared<DummyValue>();
}

RemoteValueGetter<std::int32_t> RemoteConfigFactory::CreateGetIntValueForABTesting() {
    return Choose<std::int32_t, GAIntValue>(ABUsesGameAnalytics());
}
RemoteValueGetter<float> RemoteConfigFactory::CreateGetFloatValueForABTesting() {
    return Choose<float, GAFloatValue>(ABUsesGameAnalytics());
}
RemoteValueGetter<std::string> RemoteConfigFactory::CreateGetStringValueForABTesting() {
    return Choose<std::string, GAStringValue>(ABUsesGameAnalytics());
}
RemoteValueGetter<bool> RemoteConfigFactory::CreateGetBoolValueForABTesting() {
    return Choose<bool, GABoolValue>(ABUsesGameAnalytics());
}
std::shared_ptr<DummyValue> RemoteConfigFactory::CreateGetDummyValueForABTesting() {
    return std::make_shared<DummyValue>();
}

} // namespace Ostrel
