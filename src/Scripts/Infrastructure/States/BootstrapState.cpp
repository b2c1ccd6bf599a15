/*
 * Creates the game's services and hands each the ones it depends on. The constructor registers all
 * but the store and records success or failure in loaded and failure; Enter, called later, adds
 * the store and moves on to the level load. Each registration initialises its service before the
 * next begins, so a later line can rely on the earlier ones. Dependencies are passed as raw
 * pointers, while the slots in AllServices own the objects.
 */
#include "Scripts/Infrastructure/States/BootstrapState.h"

#include <memory>

#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/Infrastructure/States/GameStateMachine.h"
#include "Scripts/Infrastructure/States/LoadLevelState.h"
#include "Scripts/MyServices/Boosters/BoostersService.h"
#include "Scripts/MyServices/Currency/CurrencyService.h"
#include "Scripts/MyServices/DailyReward/DailyRewardService.h"
#include "Scripts/MyServices/Input/InputService.h"
#include "Scripts/MyServices/LoadingScene/LoadingSceneService.h"
#include "Scripts/MyServices/Rewards/RewardsService.h"
#include "Scripts/MyServices/SaveReadData/PersistentLocalDataService.h"
#include "Scripts/MyServices/Screens/ScreensService.h"
#include "Scripts/MyServices/SportObjects/SportObjectsService.h"
#include "Scripts/MyServices/StaticData/ResourceStaticDataService.h"
#include "Scripts/MyServices/Store/StoreService.h"
#include "Scripts/MyServices/Tutorials/TutorialsService.h"
#include "Scripts/MyServices/Upgrade/UpgradesService.h"
#include "Scripts/MyServices/VFX/VFXService.h"
#include "engine/Log.h"

// Runs inside the state machine's own constructor. The exception is kept as text rather than
// passed on, so the machine is still built completely and the boot routine can read why
// registration stopped.
BootstrapState::BootstrapState(GameStateMachine* stateMachine, SceneLoader* sceneLoader,
                               AllServices* services)
    : _stateMachine(stateMachine), _sceneLoader(sceneLoader), _services(services) {
    try {
        RegisterServices();
        // Reached only when no registration threw. After a failure it stays false, though services
        // registered before the failing one remain in their slots.
        loaded = true;
    } catch (const std::exception& e) {
        failure = std::string("Registering the game's services failed: ") + e.what();
        engine::Log::Error(failure);
    }
}

// The order is part of the contract: Single gives null for a service not yet registered, so moving
// a line above one it depends on would pass on a null pointer or dereference one. Replacing a
// service later does not update the pointers already handed out here.
void BootstrapState::RegisterServices() {
    auto& services = *_services;
    // Stored under the base type, because lookup goes by exact type: Single<LocalDataService>()
    // finds it, while asking for PersistentLocalDataService would give null.
    services.RegisterSingle<LocalDataService>(std::make_shared<PersistentLocalDataService>());
    services.RegisterSingle<StaticDataService>(std::make_shared<ResourceStaticDataService>());
    // Static data is loaded before the services below read MainGameConfig and DataHolder from it.
    services.Single<StaticDataService>()->LoadStaticData();
    services.Single<LocalDataService>()->SetDataService();
    services.RegisterSingle<InputService>(InputService::CreateForPlatform());
    services.RegisterSingle<ScreensService>(
        std::make_shared<ScreensService>(services.Single<StaticDataService>()));
    services.RegisterSingle<CurrencyService>(
        std::make_shared<CurrencyService>(services.Single<StaticDataService>()));
    // The state machine is still being constructed and holds no state yet, so the service can
    // store this pointer but must not look up or enter a state during its initialisation.
    services.RegisterSingle<LoadingSceneService>(std::make_shared<LoadingSceneService>(_stateMachine));
    services.RegisterSingle<VFXService>(
        std::make_shared<VFXService>(services.Single<StaticDataService>()->MainGameConfig().prefabsConfig));
    services.RegisterSingle<UpgradesService>(std::make_shared<UpgradesService>(
        services.Single<StaticDataService>(), services.Single<CurrencyService>()));
    services.RegisterSingle<RewardsService>(std::make_shared<RewardsService>());
    // The boot object is found here because this runs within its Start. The two addresses point
    // into data owned by the static data service, which must stay in place while this service uses
    // them.
    services.RegisterSingle<DailyRewardService>(std::make_shared<DailyRewardService>(
        Service::FindBootObject(), &services.Single<StaticDataService>()->DataHolder().dailyRewardData,
        &services.Single<StaticDataService>()->MainGameConfig().uiGeneralConfig.dailyRewardPackConfig));
    services.RegisterSingle<SportObjectsService>(std::make_shared<SportObjectsService>(
        services.Single<StaticDataService>(), services.Single<CurrencyService>()));
    services.RegisterSingle<BoostersService>(std::make_shared<BoostersService>(
        services.Single<StaticDataService>()->MainGameConfig().boostersPackConfig,
        services.Single<StaticDataService>(), services.Single<ScreensService>()));
    // Needs the screens service already initialised, since UIRoot is read from it at this point.
    services.RegisterSingle<TutorialsService>(std::make_shared<TutorialsService>(
        services.Single<StaticDataService>(),
        services.Single<StaticDataService>()->MainGameConfig().prefabsConfig,
        services.Single<ScreensService>()->UIRoot()));
}

void BootstrapState::Enter() {
    // Built only now: it reads "ad_and_shop", which the remote configuration may have brought.
    _services->RegisterSingle<StoreService>(std::make_shared<StoreService>(
        _services->Single<StaticDataService>(), _services->Single<ScreensService>(),
        _services->Single<CurrencyService>()));
    // Replaces this state as the active one while this Enter is still running, so it stays the
    // last step.
    _stateMachine->Enter<LoadLevelState, LoadLevelStateData>(LoadLevelStateData{true});
}
