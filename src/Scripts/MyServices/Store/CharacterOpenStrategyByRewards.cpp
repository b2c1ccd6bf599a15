/*
 * Sets money and ticket costs to zero on characters after the first, so the watched advert count
 * decides.
 */
#include "Scripts/MyServices/Store/CharacterOpenStrategyByRewards.h"

#include "Scripts/Configs/StoreCategoryConfig.h"

void CharacterOpenStrategyByRewards::SetLogic() {
    RepriceCharacters([](AbstractStoreItemConfig& item, int) {
        item.cost = 0;
        item.adsRequired = AdsRequired;
        item.ticketsRequired = true;
        item.ticketsCost = 0;
    });
}
