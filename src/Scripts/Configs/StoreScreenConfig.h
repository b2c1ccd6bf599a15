#pragma once
#include <string>
#include <vector>

#include "Scripts/Configs/StoreCategoryConfig.h"
#include "engine/Json.h"

struct StoreScreenConfig {
    std::vector<StoreCategoryConfig> categoryConfigs;
    // Sprites of the selected and unselected category tab.
    std::string selectSprite;
    std::string deselectSprite;

    // The first category of that type, or null.
    const StoreCategoryConfig* GetCategory(StoreCategoryType storeCategoryType) const;
    StoreCategoryConfig* GetCategory(StoreCategoryType storeCategoryType);
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StoreScreenConfig, categoryConfigs, selectSprite,
                                                deselectSprite)
