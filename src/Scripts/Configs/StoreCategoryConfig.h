#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Configs/StoreItemConfigs.h"
#include "Scripts/Data/Enums/StoreCategoryType.h"
#include "engine/Json.h"

// One store tab. Its items are read as the item type of the category: character, hat or
// skin items.
struct StoreCategoryConfig {
    StoreCategoryType storeCategoryType = StoreCategoryType::Unknown;
    std::vector<std::shared_ptr<AbstractStoreItemConfig>> items;
    // The item owned from the start; below 0 for none.
    int defaultItemIndex = 0;
    std::string title;

    // The first item with exactly that id, or null.
    AbstractStoreItemConfig* GetItemConfig(const std::string& id) const;
};
void to_json(engine::Json& j, const StoreCategoryConfig& category);
void from_json(const engine::Json& j, StoreCategoryConfig& category);
