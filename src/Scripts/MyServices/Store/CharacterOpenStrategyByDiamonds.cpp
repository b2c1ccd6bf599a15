#include "Scripts/MyServices/Store/CharacterOpenStrategyByDiamonds.h"

#include "Scripts/Configs/StoreCategoryConfig.h"

void CharacterOpenStrategyByDiamonds::SetLogic() {
    if (!_storeCategoryConfig)
        return;
    auto& items = _storeCategoryConfig->items;
    // The starting character keeps its authored values.
    for (std::size_t i = 1; i < items.size(); ++i) {
        if (!items[i])
            continue;
        items[i]->SetCost();
        items[i]->adsRequired = 0;
    }
}
