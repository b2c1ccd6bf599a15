/*
 * Builds the upgrade and store parts of a saved game from the configuration, and tops up an
 * existing save. The overloads without parameters fetch the loaded configuration from the service
 * container and hand it to those that do the work. FillMissingEntries builds the same fresh parts
 * and copies over just the entries whose key the save lacks, so new and old saves get their
 * records by the same rules.
 */
#include "Scripts/Data/DataHelper.h"

#include "Scripts/Configs/MainGameConfig.h"
#include "Scripts/Data/DataHolder.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"

namespace {
// Null both when no service is registered and when the service has no configuration yet; callers
// then return empty data.
const MainGameConfig* CurrentConfig() {
    auto* staticData = AllServices::Container().Single<StaticDataService>();
    return staticData ? staticData->TryGetMainGameConfig() : nullptr;
}
} // namespace

UpgradesData DataHelper::CreateUpgradePackData() {
    const MainGameConfig* config = CurrentConfig();
    return config ? CreateUpgradePackData(*config) : UpgradesData{};
}

StoreData DataHelper::CreateStoreData() {
    const MainGameConfig* config = CurrentConfig();
    return config ? CreateStoreData(*config) : StoreData{};
}

UpgradesData DataHelper::CreateUpgradePackData(const MainGameConfig& config) {
    UpgradesData data;
    // Level 1 means nothing bought yet.
    for (const auto& upgradeConfig : config.upgradeConfigs)
        data.upgradeDatas.push_back(UpgradeEntity{upgradeConfig.upgradeType, 1});
    return data;
}

StoreData DataHelper::CreateStoreData(const MainGameConfig& config) {
    StoreData data;
    for (const auto& category : config.uiGeneralConfig.storeScreenConfig.categoryConfigs) {
        const int defaultIndex = category.defaultItemIndex;
        std::string activeId;
        // An index outside the list or an empty slot leaves activeId empty. With items hat_0 and
        // hat_1, index 1 gives "hat_1" and index -1 gives no active item.
        if (defaultIndex >= 0 && defaultIndex < static_cast<int>(category.items.size()) &&
            category.items[defaultIndex])
            activeId = category.items[defaultIndex]->id;

        StoreCategoryData categoryData;
        categoryData.storeCategoryType = category.storeCategoryType;
        categoryData.activeItemId = activeId;
        data.storeCategoriesData.push_back(std::move(categoryData));

        for (const auto& item : category.items) {
            if (!item)
                continue;
            StoreItemData itemData;
            itemData.id = item->id;
            // Ownership goes by id, not by position, so a second item in the category with the
            // default's id is marked as owned too.
            if (defaultIndex >= 0 && item->id == activeId) {
                itemData.isBoughtWithMoney = true;
                // The advert count is filled up as well: a default item that needs 3 adverts
                // starts with 3 watched.
                itemData.adsWatched = item->adsRequired;
            }
            data.storeItemsData.push_back(std::move(itemData));
        }
    }
    return data;
}

void DataHelper::FillMissingEntries(DataHolder& dataHolder, const MainGameConfig& config) {
    auto& upgrades = dataHolder.upgradesData.upgradeDatas;
    for (const auto& fresh : CreateUpgradePackData(config).upgradeDatas) {
        bool present = false;
        // Existing entities are left alone: a saved level of 5 stays 5, and only an upgrade type
        // without an entity is added at level 1.
        for (const auto& entity : upgrades)
            present = present || entity.upgradeType == fresh.upgradeType;
        if (!present)
            upgrades.push_back(fresh);
    }

    // A default item that the save lacks arrives already owned, while a saved category keeps its
    // own active item.
    StoreData fresh = CreateStoreData(config);
    auto& store = dataHolder.storeData;
    for (const auto& category : fresh.storeCategoriesData) {
        bool present = false;
        for (const auto& saved : store.storeCategoriesData)
            present = present || saved.storeCategoryType == category.storeCategoryType;
        if (!present)
            store.storeCategoriesData.push_back(category);
    }
    for (const auto& item : fresh.storeItemsData) {
        bool present = false;
        // Items are matched by id across the whole store, as their records carry no category. The
        // search also sees items appended earlier in this loop, so an id configured twice is added
        // once.
        for (const auto& saved : store.storeItemsData)
            present = present || saved.id == item.id;
        if (!present)
            store.storeItemsData.push_back(item);
    }
}
