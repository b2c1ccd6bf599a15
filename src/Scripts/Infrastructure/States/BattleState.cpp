/*
 * Runs a battle from lobby to clean-up. Enter closes the open screens and opens the lobby, whose
 * callback starts the scene load; once loaded, the lobby is told and the scene's BattleManager is
 * initialised. Exit closes the screens and resets active boosters.
 */
#include "Scripts/Infrastructure/States/BattleState.h"

#include "Scripts/Battle/BattleManager.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/Infrastructure/SceneLoader.h"
#include "Scripts/Infrastructure/SceneName.h"
#include "Scripts/MyServices/Boosters/BoostersService.h"
#include "Scripts/MyServices/Screens/ScreensService.h"
#include "Scripts/UI/Screens/BattleLobbyScreen/BattleLobbyScreen.h"
#include "engine/FindObjects.h"

void BattleState::Enter() {
    _screensService = AllServices::Container().Single<ScreensService>();
    // Without screens there is no lobby and so no callback to start the load: the battle scene is
    // not loaded.
    if (!_screensService)
        return;
    _screensService->CloseAll();
    _screensService->Open(ScreenID::BattleLobbyScreen, {}, [this] {
        _sceneLoader->Load(SceneName::battleSceneName, [this] { OnBattleSceneLoaded(); });
    });
}

void BattleState::OnBattleSceneLoaded() {
    BattleLobbyScreen* lobby = nullptr;
    // The lobby may have been closed during the load; the battle is set up all the same.
    if (_screensService && _screensService->TryGet(ScreenID::BattleLobbyScreen, lobby))
        lobby->BattleSceneLoaded();
    _battleManager = engine::FindObjectOfType<BattleManager>();
    if (BattleManager* manager = _battleManager.get())
        manager->Init();
}

void BattleState::Exit() {
    // Still null if Enter found no screens service.
    if (_screensService)
        _screensService->CloseAll();
    // Boosters started in the battle end with it, as the level's end with the level.
    if (auto* boosters = AllServices::Container().Single<BoostersService>())
        boosters->ResetActiveSkills();
}
