/*
 * Buys the second entry of the current sport objects through the sport objects service.
 */
#include "Scripts/UI/Misc/DebugBuySportObject.h"

#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/SportObjects/SportObjectsService.h"

void DebugBuySportObject::BuyObject() {
    auto* sportObjects = AllServices::Container().Single<SportObjectsService>();
    if (!sportObjects)
        return;
    const auto objects = sportObjects->GetCurrentSportObjects();
    // With one object or none there is no index 1, so nothing is bought.
    if (objects.size() > 1)
        sportObjects->BuyNewSportObject(true, objects[1]);
}
