#pragma once
#include <deque>

#include "Scripts/Data/Enums/UpgradeType.h"
#include "Scripts/Data/SavedRecordJson.h"

// Level counts the bought levels plus one: 1 means nothing bought.
struct UpgradeEntity {
    UpgradeType upgradeType = UpgradeType::Unknown;
    int upgradeLevel = 1;
};
DEFINE_SAVED_RECORD(UpgradeEntity, upgradeType, upgradeLevel)

// A deque, so appending keeps references to earlier entries valid.
struct UpgradesData {
    std::deque<UpgradeEntity> upgradeDatas;
};
DEFINE_SAVED_RECORD(UpgradesData, upgradeDatas)
