/*
 * Gives a module its links to the controller, the static data service and the players config,
 * which stays null when that service is missing.
 */
#include "Scripts/Player/Modules/PlayerModule.h"

#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"

PlayerModule::PlayerModule(PlayerController* playerController_)
    : playerController(playerController_), playersConfig(nullptr),
      dataService(AllServices::Container().Single<StaticDataService>()) {
    if (dataService)
        playersConfig = &dataService->MainGameConfig().playersConfig;
}

void PlayerModule::Init() {
    isInitialized = true;
}
