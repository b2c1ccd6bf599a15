/*
 * Reprices character items so that SetCost decides the cost and no adverts are required.
 */
#include "Scripts/MyServices/Store/CharacterOpenStrategyByDiamonds.h"

#include "Scripts/Configs/StoreCategoryConfig.h"

void CharacterOpenStrategyByDiamonds::SetLogic() {
    RepriceCharacters([](AbstractStoreItemConfig& item, int) {
        item.SetCost();
        item.adsRequired = 0;
    });
}
