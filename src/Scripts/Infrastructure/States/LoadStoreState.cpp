/*
 * Takes the game into the store scene along the path curtain, scene load, OnLoaded, StoreState,
 * with Exit lowering the curtain again. The load is a callback given to the curtain, so the
 * screens close while the curtain is still going up.
 */
#include "Scripts/Infrastructure/States/LoadStoreState.h"

#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/Infrastructure/LoadingCurtain.h"
#include "Scripts/Infrastructure/SceneLoader.h"
#include "Scripts/Infrastructure/SceneName.h"
#include "Scripts/Infrastructure/States/GameStateMachine.h"
#include "Scripts/Infrastructure/States/StoreState.h"
#include "Scripts/MyServices/Screens/ScreensService.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "engine/Resources.h"

LoadStoreState::LoadStoreState(GameStateMachine* stateMachine, SceneLoader* sceneLoader,
                               LoadingCurtain* loadingCurtain)
    : _stateMachine(stateMachine), _sceneLoader(sceneLoader),
      _screensService(AllServices::Container().Single<ScreensService>()),
      _staticDataService(AllServices::Container().Single<StaticDataService>()),
      _loadingCurtain(loadingCurtain) {}

void LoadStoreState::Enter() {
    // The scene changes only behind a curtain that is fully up.
    auto load = [this] { _sceneLoader->Load(SceneName::storeSceneName, [this] { OnLoaded(); }); };
    // The flag is fixed to false because a run's first load is the boot's level load, not the
    // store.
    if (_loadingCurtain)
        _loadingCurtain->Show(false, load);
    if (_screensService)
        _screensService->CloseAll();
    // Without a curtain the callback would never run, so the load is started here.
    if (!_loadingCurtain)
        load();
}

void LoadStoreState::OnLoaded() {
    // Runs once the store scene has replaced the previous one, when assets that only the previous
    // scene used can be released.
    engine::Resources::UnloadUnusedAssets();
    _stateMachine->Enter<StoreState>();
}

void LoadStoreState::Exit() {
    if (_loadingCurtain)
        _loadingCurtain->Hide();
}
