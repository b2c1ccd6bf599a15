/*
 * Finds a store category by its type with one linear search that both overloads share.
 */
#include "Scripts/Configs/StoreScreenConfig.h"

#include <utility>

const StoreCategoryConfig* StoreScreenConfig::GetCategory(StoreCategoryType storeCategoryType) const {
    for (const auto& category : categoryConfigs)
        if (category.storeCategoryType == storeCategoryType)
            return &category;
    return nullptr;
}

StoreCategoryConfig* StoreScreenConfig::GetCategory(StoreCategoryType storeCategoryType) {
    // as_const selects the const overload; without it this method would call itself endlessly.
    return const_cast<StoreCategoryConfig*>(std::as_const(*this).GetCategory(storeCategoryType));
}
