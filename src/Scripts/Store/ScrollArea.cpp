/*
 * Turns the end of a drag into one carousel step, then has the store screen refresh the items of
 * its current category. Initialize looks up the store service that the refresh relies on, so it
 * has to run before the first drag.
 */
#include "Scripts/Store/ScrollArea.h"

#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/Store/StoreService.h"
#include "Scripts/Store/CarouselArea.h"
#include "Scripts/UI/Screens/StoreScreen/StoreScreen.h"

void ScrollArea::Initialize(::CarouselArea* carouselArea) {
    CarouselArea = carouselArea;
    _storeService = AllServices::Container().Single<StoreService>();
    if (carouselArea)
        carouselArea->Initialize();
}

void ScrollArea::OnEndDrag(engine::PointerEventData& eventData) {
    if (::CarouselArea* carousel = CarouselArea.get()) {
        // The sign of delta.x picks the step: 5 moves right, -3 moves left. A delta.x of 0 moves
        // nothing, yet the refresh below still runs.
        if (eventData.delta.x > 0)
            carousel->MoveToRight();
        else if (eventData.delta.x < 0)
            carousel->MoveToLeft();
    }
    ::StoreScreen* screen = _storeService ? _storeService->StoreScreen() : nullptr;
    if (!screen)
        return;
    if (screen->CurrentCategory == StoreCategoryType::Hat)
        screen->UpdateItemsInHats();
    else if (screen->CurrentCategory == StoreCategoryType::Skin)
        screen->UpdateItemsInSkins();
}
