/*
 * Builds the list of SDK initialisers and picks the remote-config source for the main values and
 * for A/B testing. Each pick makes a new object, so a caller that needs one shared source must
 * keep the pointer it got.
 */
#include "OstrelToolKit/SDKImplementations/ImplementationsFactory.h"

#include "OstrelToolKit/Runtime/Core/RemoteConfigs/DummyRemoteConfig.h"
#include "OstrelToolKit/Runtime/Core/RemoteConfigs/GameAnalyticsRemoteConfig.h"
#include "OstrelToolKit/Runtime/Core/RemoteConfigs/RemoteConfigFactory.h"
#include "OstrelToolKit/SDKImplementations/AppsFlyer/AppsFlyerInit.h"
#include "OstrelToolKit/SDKImplementations/Dummy/DummyAdsInit.h"
#include "OstrelToolKit/SDKImplementations/GameAnalytics/GameAnalyticsInit.h"

namespace Ostrel {

std::vector<std::shared_ptr<ISDKInit>> ImplementationsFactory::CreateSDKinits() {
    // The attribution initialiser is a scene object the engine owns; the list only borrows it.
    AppsFlyerInit* appsFlyer = AppsFlyerInit::Create();
    // The empty deleter stops the shared pointer from destroying what the engine owns. It does not
    // keep that object alive either, so the entry must not be used once the engine has destroyed
    // it.
    return {std::shared_ptr<ISDKInit>(appsFlyer, [](ISDKInit*) {}), std::make_shared<GameAnalyticsInit>(),
            std::make_shared<DummyAdsInit>()};
}

std::shared_ptr<IRemoteConfig> ImplementationsFactory::CreateRemoteConfigImplementation() {
    if (RemoteConfigFactory::MainUsesGameAnalytics())
        return std::make_shared<GameAnalyticsRemoteConfig>();
    return std::make_shared<DummyRemoteConfig>();
}

std::shared_ptr<IRemoteConfig> ImplementationsFactory::CreateRemoteConfigImplementationForABTesting() {
    // A/B testing has its own check, so it can use GameAnalytics while the main source is the
    // dummy, or the reverse.
    if (RemoteConfigFactory::ABUsesGameAnalytics())
        return std::make_shared<GameAnalyticsRemoteConfig>();
    return std::make_shared<DummyRemoteConfig>();
}

} // namespace Ostrel
