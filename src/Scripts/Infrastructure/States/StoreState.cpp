/*
 * Opens the store screen and ties it to the store service and the scene's StoreManager, then saves
 * and unties on the way out. The screen opens even without a store service, but the rest of the
 * setup is then skipped.
 */
#include "Scripts/Infrastructure/States/StoreState.h"

#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/SaveReadData/LocalDataService.h"
#include "Scripts/MyServices/Screens/ScreensService.h"
#include "Scripts/MyServices/Store/StoreService.h"
#include "Scripts/Store/StoreManager.h"
#include "Scripts/UI/Screens/StoreScreen/StoreScreen.h"
#include "engine/FindObjects.h"

void StoreState::Enter() {
    auto& services = AllServices::Container();
    auto* store = services.Single<StoreService>();
    StoreScreen* screen = nullptr;
    // The cast gives null if Open returns something other than a StoreScreen, so the service can
    // be handed a null screen below.
    if (auto* screens = services.Single<ScreensService>())
        screen = dynamic_cast<StoreScreen*>(screens->Open(ScreenID::StoreScreen));
    if (!store)
        return;
    store->InjectScreenService(screen);
    if (auto* manager = engine::FindObjectOfType<StoreManager>())
        manager->Init();
    // Follows Init, so the manager in the scene is already initialised when the service looks for
    // it.
    store->FindStoreManager();
}

void StoreState::Exit() {
    if (auto* local = AllServices::Container().Single<LocalDataService>())
        local->SaveDataFile();
    if (auto* store = AllServices::Container().Single<StoreService>())
        store->RemoveScreenService();
}
