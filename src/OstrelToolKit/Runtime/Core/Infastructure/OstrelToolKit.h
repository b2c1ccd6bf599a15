#pragma once
#include <memory>
#include <vector>

#include "OstrelToolKit/Runtime/Core/Infastructure/IReadyCheck.h"
#include "OstrelToolKit/Runtime/Core/Infastructure/ISDKInit.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Task.h"

namespace engine {
class Engine;
}

namespace Ostrel {

class AdManager;
class AdsLimiter;
class AnalyticsManager;
class GameStatistic;
class LoadingScreen;
class NativeRateUs;
class PushNotificationManager;
class RateUsManager;
class RemoteConfigManager;

// The one object through which a game starts the toolkit and reaches its
// managers. Initilize builds every manager on an offline placeholder at once,
// starts the outside SDKs one after the other, then hands the managers their
// real adapters and raises Initialized.
class OstrelToolKit {
public:
    // One per engine run, made on first use.
    static OstrelToolKit& Instance();
    ~OstrelToolKit();
    OstrelToolKit(const OstrelToolKit&) = delete;
    OstrelToolKit& operator=(const OstrelToolKit&) = delete;

    // Returns when start-up first has to wait for an initialiser, or at its end.
    // A call while a start-up is running or after it has finished does nothing.
    void Initilize();

    // Null until Initilize has run its first part.
    Ostrel::RemoteConfigManager* remoteConfigManager() const { return _remoteConfigManager.get(); }
    Ostrel::AdManager* adManager() const { return _adManager.get(); }
    Ostrel::AnalyticsManager* analyticsManager() const { return _analyticsManager.get(); }
    Ostrel::NativeRateUs* NativeRateUs() const { return _nativeRateUs.get(); }
    Ostrel::RateUsManager* RateUsManager() const { return _rateUsManager.get(); }
    Ostrel::GameStatistic* GameStatistic() const { return _gameStatistic.get(); }
    Ostrel::AdsLimiter* AdsLimiter() const { return _adsLimiter.get(); }
    Ostrel::PushNotificationManager* PushNotificationManager() const {
        return _pushNotificationManager.get();
    }

    bool wasInitialized() const { return _wasInitialized; }
    // Not replayed to handlers added after a raise.
    engine::Event<> Initialized;

    // Every ready check reports ready (true for none).
    bool IsAllSdkReady() const;

private:
    friend class engine::Engine;
    OstrelToolKit();

    engine::Task<> StartUp();
    void ShowLoadingScreen();
    void CreateManagers();
    void HandOverAdapters();
    void FinishStartUp();
    static void ReleaseSettings();

    std::vector<std::shared_ptr<ISDKInit>> _sdksToInit;
    std::shared_ptr<Ostrel::RemoteConfigManager> _remoteConfigManager;
    std::shared_ptr<Ostrel::AdManager> _adManager;
    std::shared_ptr<Ostrel::AnalyticsManager> _analyticsManager;
    std::shared_ptr<Ostrel::NativeRateUs> _nativeRateUs;
    std::shared_ptr<Ostrel::RateUsManager> _rateUsManager;
    std::shared_ptr<Ostrel::GameStatistic> _gameStatistic;
    std::shared_ptr<Ostrel::AdsLimiter> _adsLimiter;
    std::shared_ptr<Ostrel::PushNotificationManager> _pushNotificationManager;
    std::vector<IReadyCheck*> _readyChecks;
    engine::Ref<LoadingScreen> _loadingScreen;
    bool _wasInitialized = false;
    bool _isStarting = false;
};

} // namespace Ostrel
