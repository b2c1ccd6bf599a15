#include "Scripts/Infrastructure/States/LevelState.h"

#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/Level/LevelManager.h"
#include "Scripts/MyServices/Screens/ScreensService.h"
#include "Scripts/MyServices/SportObjects/SportObjectsService.h"
#include "engine/FindObjects.h"

LevelState::LevelState() : _screensService(AllServices::Container().Single<ScreensService>()) {}

void LevelState::Enter() {
    if (auto* sportObjects = AllServices::Container().Single<SportObjectsService>())
        sportObjects->sportObjectChanged.Clear();
    if (auto* levelManager = engine::FindObjectOfType<LevelManager>())
        levelManager->Init();
    if (_screensService)
        _screensService->Open(ScreenID::InGameScreen);
}

void LevelState::Exit() {}
