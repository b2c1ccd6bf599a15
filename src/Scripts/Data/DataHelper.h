#pragma once
#include "Scripts/Data/StoreData.h"
#include "Scripts/Data/UpgradesData.h"

struct DataHolder;
struct MainGameConfig;

// Fresh saved-game parts built from the configuration. Without a configuration (no
// StaticDataService registered, or nothing loaded yet) the lists are empty.
class DataHelper {
public:
    // One entity per configured upgrade, in configuration order, at level 1.
    static UpgradesData CreateUpgradePackData();
    // Every configured store category and item, each category's default item owned and in use.
    static StoreData CreateStoreData();

    static UpgradesData CreateUpgradePackData(const MainGameConfig& config);
    static StoreData CreateStoreData(const MainGameConfig& config);

    // Adds what a saved game from an older or damaged version lacks: an entity for every
    // configured upgrade, a record for every configured store category and item.
    static void FillMissingEntries(DataHolder& dataHolder, const MainGameConfig& config);
};
