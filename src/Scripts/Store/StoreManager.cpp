/*
 * Wires the store scene together in a fixed order: the scroll area gets its carousel first, then
 * the display character is set up and handed to the store service.
 */
#include "Scripts/Store/StoreManager.h"

#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/Store/StoreService.h"
#include "Scripts/Store/CarouselArea.h"
#include "Scripts/Store/ScrollArea.h"
#include "Scripts/Store/StorePlayerController.h"
#include "Scripts/UI/Screens/StoreScreen/StoreScreen.h"

void StoreManager::Init() {
    _storeService = AllServices::Container().Single<StoreService>();
    if (!_storeService)
        return;
    if (::StoreScreen* screen = _storeService->StoreScreen())
        if (::ScrollArea* scroll = screen->ScrollArea.get())
            scroll->Initialize(CarouselArea.get());
    // The controller's Init reaches the carousel through the scroll area, so this block has to
    // stay after the one above.
    if (StorePlayerController* player = storePlayerController.get()) {
        player->Init();
        _storeService->SetItemsFromData(player);
    }
}
