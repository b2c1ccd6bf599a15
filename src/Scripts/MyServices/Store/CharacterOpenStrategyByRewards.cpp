#include "Scripts/MyServices/Store/CharacterOpenStrategyByRewards.h"

#include "Scripts/Configs/StoreCategoryConfig.h"

void CharacterOpenStrategyByRewards::SetLogic() {
    if (!_storeCategoryConfig)
        return;
    auto& items = _storeCategoryConfig->items;
    for (std::size_t i = 1; i < items.size(); ++i) {
        if (!items[i])
            continue;
        items[i]->cost = 0;
        items[i]->adsRequired = 3;
        items[i]->ticketsRequired = true;
        items[i]->ticketsCost = 0;
    }
}
