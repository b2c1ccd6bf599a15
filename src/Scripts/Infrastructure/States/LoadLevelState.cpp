/*
 * Takes the game into the level scene while the curtain hides the change. Enter gives the curtain
 * a callback that starts the scene load, the loader calls OnLoaded when the scene is there, and
 * OnLoaded enters LevelState; Exit lowers the curtain. The payload travels by value through both
 * callbacks, since they may run after Enter has returned.
 */
#include "Scripts/Infrastructure/States/LoadLevelState.h"

#include "OstrelToolKit/Runtime/Core/Analytics/AnalyticsManager.h"
#include "OstrelToolKit/Runtime/Core/Infastructure/OstrelToolKit.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/Infrastructure/LoadingCurtain.h"
#include "Scripts/Infrastructure/SceneLoader.h"
#include "Scripts/Infrastructure/SceneName.h"
#include "Scripts/Infrastructure/States/GameStateMachine.h"
#include "Scripts/Infrastructure/States/LevelState.h"
#include "Scripts/MyServices/Screens/ScreensService.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "Scripts/Sdks/AdPlacement.h"
#include "Scripts/Sdks/AdsWrap.h"
#include "engine/Resources.h"

LoadLevelState::LoadLevelState(GameStateMachine* stateMachine, SceneLoader* sceneLoader,
                               LoadingCurtain* loadingCurtain)
    : _stateMachine(stateMachine), _sceneLoader(sceneLoader),
      _screensService(AllServices::Container().Single<ScreensService>()),
      _staticDataService(AllServices::Container().Single<StaticDataService>()),
      _loadingCurtain(loadingCurtain) {}

void LoadLevelState::Enter(LoadLevelStateData stateData) {
    // The scene changes only behind a curtain that is fully up.
    auto load = [this, stateData] {
        _sceneLoader->Load(SceneName::levelSceneName, [this, stateData] { OnLoaded(stateData); });
    };
    if (_loadingCurtain)
        _loadingCurtain->Show(stateData.firstLaunch, load);
    if (_screensService)
        _screensService->CloseAll();
    // With no curtain nobody would call the callback, so the load starts directly, after the
    // screens are closed.
    if (!_loadingCurtain)
        load();
}

void LoadLevelState::OnLoaded(LoadLevelStateData stateData) {
    if (stateData.firstLaunch) {
        // Only a player still on sport object 0 reports the start of level 1. A first launch with
        // a later object, say index 3, sends nothing and shows no advert either.
        if (_staticDataService &&
            _staticDataService->DataHolder().playerSportObjectsData.currObjectIndex == 0)
            if (auto* analytics = Ostrel::OstrelToolKit::Instance().analyticsManager())
                analytics->SendLevelStart(1, 0, 1, "Regular");
    } else if (AdsWrap::CanShowIngameAd()) {
        // Back from the store or the battle.
        AdsWrap::ShowInterstitialAd(AdPlacement::ReturnToMenu);
    }
    engine::Resources::UnloadUnusedAssets();
    // Closes whatever opened during the load. It must come before LevelState is entered, because
    // that opens the in-game screen.
    if (_screensService)
        _screensService->CloseAll();
    _stateMachine->Enter<LevelState>();
}

void LoadLevelState::Exit() {
    if (_loadingCurtain)
        _loadingCurtain->Hide();
}
