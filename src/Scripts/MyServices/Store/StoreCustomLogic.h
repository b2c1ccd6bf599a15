#pragma once
#include "Scripts/Data/Enums/StoreCategoryType.h"
#include "engine/Object.h"

class PlayerController;
class StoreManager;
class StoreService;
struct AbstractStoreItemConfig;

// Puts one store item on a player.
class StoreCustomLogic {
public:
    explicit StoreCustomLogic(StoreService* storeService);

    // Unknown does nothing; a category outside -1..2 throws std::out_of_range ("categoryType").
    void UseItem(PlayerController* player, const AbstractStoreItemConfig& item, StoreCategoryType category,
                 bool fromData);

private:
    StoreService* _storeService;
    engine::Ref<StoreManager> _storeManager;
};
