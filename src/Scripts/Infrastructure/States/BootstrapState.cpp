#include "Scripts/Infrastructure/States/BootstrapState.h"

#include <memory>

#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/Infrastructure/States/GameStateMachine.h"
#include "Scripts/Infrastructure/States/LoadLevelState.h"
#include "Scripts/MyServices/LoadingScene/LoadingSceneService.h"
#include "Scripts/MyServices/SaveReadData/PersistentLocalDataService.h"
#include "Scripts/MyServices/Screens/ScreensService.h"
#include "Scripts/MyServices/StaticData/ResourceStaticDataService.h"
#include "engine/Log.h"

BootstrapState::BootstrapState(GameStateMachine* stateMachine, SceneLoader* sceneLoader,
                               AllServices* services)
    : _stateMachine(stateMachine), _sceneLoader(sceneLoader), _services(services) {
    try {
        RegisterServices();
        loaded = true;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Registering the game's services failed: ") + e.what());
    }
}

void BootstrapState::RegisterServices() {
    auto& services = *_services;
    services.RegisterSingle<LocalDataService>(std::make_shared<PersistentLocalDataService>());
    services.RegisterSingle<StaticDataService>(std::make_shared<ResourceStaticDataService>());
    services.Single<StaticDataService>()->LoadStaticData();
    services.Single<LocalDataService>()->SetDataService();
    services.RegisterSingle<ScreensService>(
        std::make_shared<ScreensService>(services.Single<StaticDataService>()));
    services.RegisterSingle<LoadingSceneService>(std::make_shared<LoadingSceneService>(_stateMachine));
}

void BootstrapState::Enter() {
    _stateMachine->Enter<LoadLevelState, LoadLevelStateData>(LoadLevelStateData{true});
}
