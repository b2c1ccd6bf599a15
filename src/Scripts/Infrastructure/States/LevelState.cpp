#include "Scripts/Infrastructure/States/LevelState.h"

#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/Screens/ScreensService.h"

LevelState::LevelState() : _screensService(AllServices::Container().Single<ScreensService>()) {}

void LevelState::Enter() {
    if (_screensService)
        _screensService->Open(ScreenID::InGameScreen);
}

void LevelState::Exit() {}
