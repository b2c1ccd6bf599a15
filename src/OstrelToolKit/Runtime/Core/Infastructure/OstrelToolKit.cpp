/*
 * Brings the toolkit up and holds its managers. Initilize starts a coroutine that shows the
 * loading screen, creates the managers on placeholder adapters, starts the outside SDKs in turn
 * and then hands over the adapters made by the factories. Success and failure both end in
 * FinishStartUp, which hides the screen and releases the settings.
 */
#include "OstrelToolKit/Runtime/Core/Infastructure/OstrelToolKit.h"

#include <algorithm>

#include "OstrelToolKit/Runtime/Core/Ads/AdManager.h"
#include "OstrelToolKit/Runtime/Core/Ads/AdsLimiter.h"
#include "OstrelToolKit/Runtime/Core/Analytics/AnalyticsImplementationFactory.h"
#include "OstrelToolKit/Runtime/Core/Analytics/AnalyticsManager.h"
#include "OstrelToolKit/Runtime/Core/Analytics/GameStatistic.h"
#include "OstrelToolKit/Runtime/Core/DebugConsole/DebugConsoleHandler.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsObserver.h"
#include "OstrelToolKit/Runtime/Core/PushNotifications/PushNotificationManager.h"
#include "OstrelToolKit/Runtime/Core/RateUs/NativeRateUs.h"
#include "OstrelToolKit/Runtime/Core/RateUs/RateUsManager.h"
#include "OstrelToolKit/Runtime/Core/RemoteConfigs/NoInternetRemoteConfig.h"
#include "OstrelToolKit/Runtime/Core/RemoteConfigs/RemoteConfigFactory.h"
#include "OstrelToolKit/Runtime/Core/RemoteConfigs/RemoteConfigManager.h"
#include "OstrelToolKit/Runtime/Data/AnalyticsSettings.h"
#include "OstrelToolKit/Runtime/Data/SDKSettings.h"
#include "OstrelToolKit/Runtime/Helpers/ApplicationStatus.h"
#include "OstrelToolKit/SDKImplementations/ImplementationsFactory.h"
#include "OstrelToolKit/SDKImplementations/Placeholders/NoInternetAds.h"
#include "OstrelToolKit/UIElements/LoadingScreen/LoadingScreen.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Template.h"

namespace Ostrel {
namespace {
// An error text as it may be logged: any SDK key it quotes is blanked out.
std::string WithoutKeys(std::string message) {
    // StartUp calls this from its catch block, where an exception getting out would skip
    // FinishStartUp. Trouble with the settings therefore ends here.
    try {
        auto settings = SDKSettings::Instance();
        if (!settings)
            return message;
        for (const auto& [name, key] : settings->Decrypt()) {
            // An empty key is found at every position, so the loop below would insert "***" at the
            // same place without end.
            if (key.empty())
                continue;
            for (auto at = message.find(key); at != std::string::npos; at = message.find(key, at))
                message.replace(at, key.size(), "***");
        }
    } catch (...) {
        // A key list that does not decrypt cannot be quoted either.
    }
    return message;
}
} // namespace

OstrelToolKit& OstrelToolKit::Instance() {
    // The bus first, so it outlives the managers at shutdown.
    EventsObserver::Instance();
    return engine::Engine::Instance().System<OstrelToolKit>();
}

OstrelToolKit::OstrelToolKit() = default;
OstrelToolKit::~OstrelToolKit() = default;

bool OstrelToolKit::IsAllSdkReady() const {
    // all_of is true for an empty list, so this also returns true before StartUp has filled
    // _readyChecks.
    return std::all_of(_readyChecks.begin(), _readyChecks.end(),
                       [](const IReadyCheck* c) { return c->IsReady(); });
}

void OstrelToolKit::Initilize() {
    // _isStarting turns away calls while start-up is waiting, and _wasInitialized those that come
    // later. A start-up that stops before _wasInitialized is set leaves both false, so a later
    // call passes this check.
    if (_wasInitialized || _isStarting)
        return;
    _isStarting = true;
    // Runs on by itself from its first wait; nothing awaits it.
    [[maybe_unused]] auto startUp = StartUp();
}

void OstrelToolKit::ShowLoadingScreen() {
    auto settings = SDKSettings::Instance();
    if (!settings)
        return;
    const LoadingScreenSettings& section = settings->loadingScreenSettings();
    const engine::Template* screen = section.loadingScreen();
    if (!screen || !section.isLoadingScreenEnabled())
        return;
    _loadingScreen = engine::Instantiate<LoadingScreen>(*screen);
    if (_loadingScreen)
        _loadingScreen->Show();
    else
        engine::Log::Warning("[OstrelToolKit] The loading screen template has no LoadingScreen");
}

// Placeholders fill the adapter slots so that the managers exist while the SDKs are still
// starting. _gameStatistic must be made first, because three of the managers are given it here.
void OstrelToolKit::CreateManagers() {
    auto settings = SDKSettings::Instance();
    // Missing settings fall back to default values here, whereas missing analytics settings stop
    // the start-up in HandOverAdapters.
    _rateUsManager = std::make_shared<Ostrel::RateUsManager>(
        settings ? settings->rateUsSettings() : RateUsSettings{}, _gameStatistic);
    _nativeRateUs = std::make_shared<Ostrel::NativeRateUs>(std::make_shared<NoInternetRateUs>());
    _remoteConfigManager = std::make_shared<Ostrel::RemoteConfigManager>(
        std::make_shared<NoInternetRemoteConfig>(), std::make_shared<NoInternetRemoteConfig>(),
        std::make_shared<RemoteConfigFactory>());
    _adsLimiter = std::make_shared<Ostrel::AdsLimiter>();
    _adManager = std::make_shared<Ostrel::AdManager>(std::make_shared<NoInternetInterstitial>(),
                                                     std::make_shared<NoInternetRewarded>(), _adsLimiter,
                                                     std::make_shared<NoInternetBanner>(), _gameStatistic);
    _analyticsManager = std::make_shared<Ostrel::AnalyticsManager>(
        _gameStatistic, std::make_shared<NoInternetTrackersHolder>());
    _pushNotificationManager = std::make_shared<Ostrel::PushNotificationManager>();
}

void OstrelToolKit::HandOverAdapters() {
    // The interstitial comes first because the rewarded and banner adapters are created from it.
    auto interstitial = ImplementationsFactory::CreateInterstitialImplementation(nullptr);
    auto rewarded = ImplementationsFactory::CreateRewardedImplementation(interstitial);
    auto banner = ImplementationsFactory::CreateBannerImplementation(interstitial);
    auto review = ImplementationsFactory::CreateRateUsImplementation(nullptr);
    auto remoteConfig = ImplementationsFactory::CreateRemoteConfigImplementation();
    auto remoteConfigForABTesting = ImplementationsFactory::CreateRemoteConfigImplementationForABTesting();

    // Not awaited, so the steps below do not wait for the remote config to finish starting.
    [[maybe_unused]] auto remoteStart =
        _remoteConfigManager->SetImplementationAndInitAsync(remoteConfig, remoteConfigForABTesting);
    auto analyticsSettings = AnalyticsSettings::Instance();
    // The throw ends in StartUp's catch. By then the remote config has its adapters, but trackers,
    // review and adverts have not been handed theirs.
    if (!analyticsSettings)
        throw std::runtime_error("the analytics settings are missing");
    _analyticsManager->SetTrackers(AnalyticsImplementationFactory::CreateTrackersList(*analyticsSettings));
    _nativeRateUs->SetImplementation(review);
    _adManager->SetImplementation(interstitial, rewarded, banner);
}

void OstrelToolKit::FinishStartUp() {
    if (_loadingScreen)
        _loadingScreen->Hide();
    _loadingScreen.reset();
    // Comes last because creating the managers, handing over the adapters and blanking keys in the
    // error text all read the settings.
    ReleaseSettings();
    _isStarting = false;
}

void OstrelToolKit::ReleaseSettings() {
    SDKSettings::SetInstance(nullptr);
    AnalyticsSettings::SetInstance(nullptr);
}

engine::Task<> OstrelToolKit::StartUp() {
    try {
        ShowLoadingScreen();
        _gameStatistic = std::make_shared<Ostrel::GameStatistic>();
        _sdksToInit = ImplementationsFactory::CreateSDKinits();
        CreateManagers();
        // These are plain pointers into the shared ones, so CreateManagers must have run and the
        // managers must live as long as the list. The remote config and rate-us managers are not
        // in it, so IsAllSdkReady says nothing about them.
        _readyChecks = {_adManager.get(), _analyticsManager.get(), _pushNotificationManager.get(),
                        _nativeRateUs.get()};
        // Done before HandOverAdapters starts the remote config, so the launcher's subscription is
        // already in place when that start reports an update.
        DebugConsoleHandler::Instance().Init();

        // Without internet the game is told at once and can go on with the placeholders. The SDK
        // loop still runs afterwards, and if it completes, Initialized is raised a second time.
        if (!ApplicationStatus::IsInternetReachable()) {
            _wasInitialized = true;
            Initialized.Raise();
        }

        for (const auto& sdkInit : _sdksToInit) {
            // An exception from one SDK leaves the rest unstarted and skips the hand-over.
            co_await sdkInit->InitializeAsync();
            sdkInit->DebugInitilize();
        }

        HandOverAdapters();
        _wasInitialized = true;
        _pushNotificationManager->Init();
        // Raised after the hand-over and the push start, so subscribers run when both are done.
        Initialized.Raise();
    } catch (const std::exception& e) {
        // The managers keep their placeholders and nothing retries; the player must
        // not be left behind the loading screen.
        engine::Log::Error("[OstrelToolKit] Start-up stopped: " + WithoutKeys(e.what()));
    } catch (...) {
        engine::Log::Error("[OstrelToolKit] Start-up stopped by an unknown error");
    }
    FinishStartUp();
}

} // namespace Ostrel
