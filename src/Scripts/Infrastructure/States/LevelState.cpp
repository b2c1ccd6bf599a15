/*
 * Hooks a freshly loaded level up to the game's services on entry and quiets it on exit. Entry
 * clears sportObjectChanged before LevelManager::Init sets up the players, then has the boosters
 * look up that manager, opens the in-game screen and hands over the new camera. A step whose
 * service, manager or camera is absent is skipped.
 */
#include "Scripts/Infrastructure/States/LevelState.h"

#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/IngameAds/GadsmeManager.h"
#include "Scripts/Level/LevelManager.h"
#include "Scripts/MyServices/Boosters/BoostersService.h"
#include "Scripts/MyServices/Screens/ScreensService.h"
#include "Scripts/MyServices/SportObjects/SportObjectsService.h"
#include "engine/FindObjects.h"
#include "engine/Rendering/Camera.h"

LevelState::LevelState() : _screensService(AllServices::Container().Single<ScreensService>()) {}

void LevelState::Enter() {
    if (auto* sportObjects = AllServices::Container().Single<SportObjectsService>())
        sportObjects->sportObjectChanged.Clear();
    if (auto* levelManager = engine::FindObjectOfType<LevelManager>())
        levelManager->Init();
    if (auto* boosters = AllServices::Container().Single<BoostersService>())
        boosters->FindLevelManager();
    if (_screensService)
        _screensService->Open(ScreenID::InGameScreen);
    if (auto* camera = engine::Camera::main())
        GadsmeManager::Instance()->UpdateMainCamera(camera);
}

void LevelState::Exit() {
    // The old scene stays alive behind the rising curtain, so its timer must be stopped here or it
    // would go on requesting adverts.
    if (auto* levelManager = engine::FindObjectOfType<LevelManager>())
        levelManager->StopInterstitialTimer();
    if (auto* boosters = AllServices::Container().Single<BoostersService>())
        boosters->ResetActiveSkills();
}
