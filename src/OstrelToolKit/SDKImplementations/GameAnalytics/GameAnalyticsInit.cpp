/*
 * Starts GameAnalytics from the two stored keys and completes once the SDK reports that its
 * initialisation was called. The keys are written to the SDK's settings before Initialize, and the
 * impression reports are subscribed after it. On an iPhone this object is also handed over as the
 * listener for the tracking prompt.
 */
#include "OstrelToolKit/SDKImplementations/GameAnalytics/GameAnalyticsInit.h"

#include "OstrelToolKit/Runtime/Data/SDKSettings.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "sdk/Analytics/GameAnalytics.h"

namespace Ostrel {

engine::Task<> GameAnalyticsInit::InitializeAsync() {
    auto settings = SDKSettings::Instance();
    // A missing settings object counts as missing keys: both strings are empty and the start ends
    // before the SDK is touched.
    std::string gameKey = settings ? settings->GetKey("GA_GameKey") : std::string();
    std::string secretKey = settings ? settings->GetKey("GA_SecretKey") : std::string();
    if (gameKey.empty() || secretKey.empty())
        co_return;

    auto& gaSettings = sdk::GameAnalytics::Settings();
    gaSettings.useManualSessionHandling = false;
    gaSettings.usePlayerSettingsBuildNumber = true;
    // The returned index ties both keys to the same platform entry.
    int index = gaSettings.AddPlatform(engine::RuntimePlatform::Android);
    gaSettings.UpdateGameKey(index, gameKey);
    gaSettings.UpdateSecretKey(index, secretKey);
    if (engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer)
        sdk::GameAnalytics::RequestTrackingAuthorization(this);
    sdk::GameAnalytics::Initialize();
    sdk::GameAnalytics::SubscribeToImpressionReports();
    // Control is given up at least once, even if the SDK is already marked as called, and the
    // check is repeated after each yield.
    do {
        co_await engine::Yield();
    } while (!sdk::GameAnalytics::IsInitializationCalled());
}

void GameAnalyticsInit::DebugInitilize() {
    engine::Log::Info("[SDKes] GameAnalytics Initilize");
}

void GameAnalyticsInit::OnTrackingAuthorized() {
    sdk::GameAnalytics::Initialize();
}
void GameAnalyticsInit::OnTrackingDenied() {
    sdk::GameAnalytics::Initialize();
}
void GameAnalyticsInit::OnTrackingNotDetermined() {
    sdk::GameAnalytics::Initialize();
}
void GameAnalyticsInit::OnTrackingRestricted() {
    sdk::GameAnalytics::Initialize();
}

} // namespace Ostrel
