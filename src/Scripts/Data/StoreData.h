#pragma once
#include <deque>
#include <map>
#include <string>

#include "Scripts/Data/Enums/StoreCategoryType.h"
#include "Scripts/Data/SavedRecordJson.h"

struct StoreCategoryData {
    StoreCategoryType storeCategoryType = StoreCategoryType::Unknown;
    std::string activeItemId;
    // Kept in memory only; never written to the saved game.
    std::map<std::string, std::string> activeItemForCharacterMap;
};
DEFINE_SAVED_RECORD(StoreCategoryData, storeCategoryType, activeItemId)

struct StoreItemData {
    std::string id;
    int adsWatched = 0;
    bool isBoughtWithMoney = false;
    bool isBoughtWithTickets = false;
    bool Unlocked = false;
};
DEFINE_SAVED_RECORD(StoreItemData, id, adsWatched, isBoughtWithMoney, isBoughtWithTickets, Unlocked)

// The look-ups find or create, so they never give none. Deques, so a record handed out
// stays valid when later look-ups append.
struct StoreData {
    std::deque<StoreCategoryData> storeCategoriesData;
    std::deque<StoreItemData> storeItemsData;

    StoreCategoryData& GetStoreCategoryData(StoreCategoryType categoryType);
    std::string GetStoreCategoryActiveItemId(StoreCategoryType categoryType);
    StoreItemData& GetStoreItemData(const std::string& id);

    // The id a category starts with when the saved game has no record of it.
    static std::string DefaultItemId(StoreCategoryType categoryType);
};
DEFINE_SAVED_RECORD(StoreData, storeCategoriesData, storeItemsData)
