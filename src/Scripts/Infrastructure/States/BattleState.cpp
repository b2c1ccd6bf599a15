#include "Scripts/Infrastructure/States/BattleState.h"

#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/Infrastructure/SceneLoader.h"
#include "Scripts/Infrastructure/SceneName.h"
#include "Scripts/MyServices/Screens/ScreensService.h"

void BattleState::Enter() {
    _screensService = AllServices::Container().Single<ScreensService>();
    if (!_screensService)
        return;
    _screensService->CloseAll();
    _screensService->Open(ScreenID::BattleLobbyScreen, {}, [this] {
        _sceneLoader->Load(SceneName::battleSceneName, [this] { OnBattleSceneLoaded(); });
    });
}

void BattleState::OnBattleSceneLoaded() {}

void BattleState::Exit() {
    if (_screensService)
        _screensService->CloseAll();
}
