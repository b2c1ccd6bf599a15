#include "Scripts/Infrastructure/States/StoreState.h"

#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/SaveReadData/LocalDataService.h"
#include "Scripts/MyServices/Screens/ScreensService.h"

void StoreState::Enter() {
    if (auto* screens = AllServices::Container().Single<ScreensService>())
        screens->Open(ScreenID::StoreScreen);
}

void StoreState::Exit() {
    if (auto* local = AllServices::Container().Single<LocalDataService>())
        local->SaveDataFile();
}
