/*
 * Boots the game in one asynchronous routine and then serves as its per-frame and pause hook.
 * Building the state machine registers the services; after that the routine waits a limited time
 * for analytics and the remote configuration, and only then enters the boot state. The order
 * matters, because the store service built on entry reads configuration those waits may bring. A
 * boot that fails leaves its reason in _startFailure and enters no further state by itself.
 */
#include "Scripts/Infrastructure/GameBootstrapper.h"

#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsNameCreator.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsObserver.h"
#include "OstrelToolKit/Runtime/Core/Infastructure/OstrelToolKit.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/Infrastructure/LoadingCurtain.h"
#include "Scripts/Infrastructure/SceneLoader.h"
#include "Scripts/Infrastructure/States/BootstrapState.h"
#include "Scripts/Infrastructure/States/GameStateMachine.h"
#include "Scripts/Infrastructure/TaskUtils.h"
#include "Scripts/MyServices/Rewards/RewardsService.h"
#include "Scripts/MyServices/SaveReadData/LocalDataService.h"
#include "Scripts/Sdks/AdsWrap.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "sdk/Analytics/GameAnalytics.h"

namespace {
// The boot object of the running engine.
struct BootSlot {
    // A Ref, so instance() gives null again once the boot object is destroyed.
    engine::Ref<GameBootstrapper> boot;
};
} // namespace

GameBootstrapper* GameBootstrapper::instance() {
    if (!engine::Engine::Exists())
        return nullptr;
    return engine::Engine::Instance().System<BootSlot>().boot.get();
}

// Defined here, not in the header, because the unique_ptr members need the complete SceneLoader
// and GameStateMachine types to destroy them.
GameBootstrapper::GameBootstrapper() = default;
GameBootstrapper::~GameBootstrapper() = default;

void GameBootstrapper::Start() {
    // Start returns at the routine's first suspension; the member keeps the task for the rest of
    // the boot.
    _boot = Boot();
}

engine::Task<> GameBootstrapper::Boot() {
    try {
        _isRemoteConfigUpdated = false;
        // First on the bus: this runs before every other handler of the event.
        _remoteConfigHandler = Ostrel::EventsObserver::Instance().Connect(
            Ostrel::EventsNameCreator::GetName(Ostrel::GameLoopEnum::RemoteConfigUpdated),
            [this](Ostrel::ObservableData*) { _isRemoteConfigUpdated = true; }, AliveToken());
        // From here on instance() finds this object; before it, callers get null.
        engine::Engine::Instance().System<BootSlot>().boot = this;
        engine::Application::SetTargetFrameRate(60);
        // Created before the state machine, whose states keep the raw pointer to it.
        _sceneLoader = std::make_unique<SceneLoader>(CoroutineRunnerRef(this, this));
        // The constructor builds BootstrapState and with it registers the services, so the result
        // can be checked as soon as it returns.
        _gameStateMachine = std::make_unique<::GameStateMachine>(_sceneLoader.get(), curtain.get(),
                                                                 &AllServices::Container());
        // Without every service there is nothing to enter: the boot ends at the registration.
        if (BootstrapState* bootstrap = _gameStateMachine->GetState<BootstrapState>(); !bootstrap->loaded) {
            // The state has already logged this text, so it is only copied here.
            _startFailure = bootstrap->failure;
            co_return;
        }
        // Real time, not the wall clock: a clock set back during the waits must not stretch them.
        const double currentTime = engine::Time::unscaledTimeAsDouble();
        AdsWrap::SubscribeToAdEvents();
        Ostrel::OstrelToolKit::Instance().Initilize();

        // Polls until analytics reports ready or 5 seconds have passed; a timeout is no error and
        // the boot goes on.
        co_await TaskUtils::WaitUntil(
            [currentTime] {
                return sdk::GameAnalytics::IsRemoteConfigsReady() ||
                       engine::Time::unscaledTimeAsDouble() - currentTime >= AnalyticsReadyWaitSeconds;
            },
            100);
        // Counts from the same start, not from the end of the first wait: if that one used its
        // full 5 seconds, at most about 15 of the 20 remain. An update that arrived during the
        // first wait ends this one at once.
        co_await TaskUtils::WaitUntil(
            [this, currentTime] {
                return _isRemoteConfigUpdated ||
                       engine::Time::unscaledTimeAsDouble() - currentTime >= RemoteConfigWaitSeconds;
            },
            100);
        _gameStateMachine->Enter<BootstrapState>();
        BootstrapState* bootstrap = _gameStateMachine->GetState<BootstrapState>();
        co_await TaskUtils::WaitUntil([bootstrap] { return bootstrap->loaded; }, 100);
        engine::Object::DontDestroyOnLoad(gameObject());
    } catch (const std::exception& e) {
        // Catches what any step above throws, including an exception from entering the boot state,
        // so the failure is recorded instead of staying in a task nobody awaits.
        _startFailure = std::string("The boot routine failed: ") + e.what();
        engine::Log::Error(_startFailure);
    }
}

void GameBootstrapper::Update() {
    onUpdate.Raise();
}

// A pause can arrive before Boot has made the state machine or after registration failed, and then
// there is nothing to save. During the configuration waits the services are already registered, so
// saving works then too.
void GameBootstrapper::OnApplicationPause(bool paused) {
    if (!paused || !_gameStateMachine || !_gameStateMachine->GetState<BootstrapState>()->loaded)
        return;
    // Rewards still flying are saved with the game: the app may never come back.
    if (auto* rewards = AllServices::Container().Single<RewardsService>())
        rewards->TakePendingRewards();
    // Must follow the rewards step, or the file would miss what that step adds.
    if (auto* local = AllServices::Container().Single<LocalDataService>())
        local->SaveDataFile();
}
