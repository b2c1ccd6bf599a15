/*
 * Looks up store records by category type or item id and appends a new record when none matches.
 * Even a plain query can therefore grow the saved data, which is why the look-ups aren't const.
 */
#include "Scripts/Data/StoreData.h"

StoreCategoryData& StoreData::GetStoreCategoryData(StoreCategoryType categoryType) {
    for (auto& category : storeCategoriesData)
        if (category.storeCategoryType == categoryType)
            return category;
    StoreCategoryData created;
    created.storeCategoryType = categoryType;
    // A category created here starts with its fixed default id, Hat with "hat_0" for example, and
    // not with the configuration's defaultItemIndex.
    created.activeItemId = DefaultItemId(categoryType);
    storeCategoriesData.push_back(std::move(created));
    return storeCategoriesData.back();
}

std::string StoreData::GetStoreCategoryActiveItemId(StoreCategoryType categoryType) {
    return GetStoreCategoryData(categoryType).activeItemId;
}

StoreItemData& StoreData::GetStoreItemData(const std::string& id) {
    for (auto& item : storeItemsData)
        if (item.id == id)
            return item;
    // The new item record carries just the id: no adverts watched and nothing bought.
    StoreItemData created;
    created.id = id;
    storeItemsData.push_back(std::move(created));
    return storeItemsData.back();
}

std::string StoreData::DefaultItemId(StoreCategoryType categoryType) {
    switch (categoryType) {
    case StoreCategoryType::Skin:
        return "skin_0";
    case StoreCategoryType::Hat:
        return "hat_0";
    case StoreCategoryType::Character:
        return "character_0";
    default:
        return "";
    }
}
