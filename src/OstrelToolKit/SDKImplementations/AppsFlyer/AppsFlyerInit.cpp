/*
 * Puts the AppsFlyer listener on a persistent object, starts the SDK when a key is configured and
 * logs what it reports. The component itself is handed to the SDK, so it is made through Create
 * before InitializeAsync runs. InitializeAsync does not wait for the SDK's answers; those come in
 * through the On... callbacks.
 */
#include "OstrelToolKit/SDKImplementations/AppsFlyer/AppsFlyerInit.h"

#include "OstrelToolKit/Runtime/Core/Utils/OstrelGamesLoger.h"
#include "OstrelToolKit/Runtime/Data/SDKSettings.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "sdk/Attribution/AppsFlyer.h"

namespace Ostrel {

AppsFlyerInit* AppsFlyerInit::Create() {
    auto* go = engine::GameObject::Create("AppsFlyerInit");
    engine::Object::DontDestroyOnLoad(go);
    return go->AddComponent<AppsFlyerInit>();
}

engine::Task<> AppsFlyerInit::InitializeAsync() {
    auto settings = SDKSettings::Instance();
    // Missing settings count as an empty key, so start-up still completes, just without the SDK.
    std::string key = settings ? settings->GetKey("AF_SdkKey") : std::string();
    if (!key.empty()) {
        sdk::AppsFlyer::SetIsDebug(false);
        // The SDK gets this component as its listener before StartSDK, so the callbacks have a
        // target from the start.
        sdk::AppsFlyer::InitSDK(key, "", this);
        sdk::AppsFlyer::StartSDK();
    }
    co_return;
}

void AppsFlyerInit::DebugInitilize() {
    engine::Log::Info("[SDKes] AppsFlyer Initilize");
}

// The callbacks only note what the SDK said.
void AppsFlyerInit::OnConversionDataSuccess(const std::string&) {
    // Only the arrival is logged; the conversion data itself is left out.
    OstrelGamesLoger::DebugLog("[AppsFlyer] conversion data received");
}
void AppsFlyerInit::OnConversionDataFail(const std::string& error) {
    OstrelGamesLoger::DebugLog("[AppsFlyer] conversion data failed: " + error);
}
void AppsFlyerInit::OnAppOpenAttribution(const std::string&) {
    OstrelGamesLoger::DebugLog("[AppsFlyer] app-open attribution received");
}
void AppsFlyerInit::OnAppOpenAttributionFailure(const std::string& error) {
    OstrelGamesLoger::DebugLog("[AppsFlyer] app-open attribution failed: " + error);
}

} // namespace Ostrel
