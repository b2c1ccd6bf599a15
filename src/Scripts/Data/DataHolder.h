#pragma once
#include <string>
#include <vector>

#include "Scripts/Data/CurrencyData.h"
#include "Scripts/Data/DailyRewardData.h"
#include "Scripts/Data/Enums/BoosterType.h"
#include "Scripts/Data/PlayerSportObjectsData.h"
#include "Scripts/Data/SavedRecordJson.h"
#include "Scripts/Data/StoreData.h"
#include "Scripts/Data/TutorialsData.h"
#include "Scripts/Data/UpgradesData.h"

// The whole saved game ("data.json"). A fresh one takes its upgrade and store entries from
// the registered StaticDataService's MainGameConfig (empty lists while there is none).
struct DataHolder {
    DataHolder();

    bool hasBanner = true;
    CurrencyData currencyData;
    UpgradesData upgradesData;
    DailyRewardData dailyRewardData;
    PlayerSportObjectsData playerSportObjectsData;
    TutorialsData tutorialsData;
    StoreData storeData;
    int currentLevelCounter = 1;
    bool hasHighScore = false;
    float lastHeight = 1.4f;
    float lastMaxHeight = 10;
    // Nickname of each battle opponent met so far, by opponent index.
    std::vector<std::string> battleBotNicknames;
    int currentBattleBotIndex = 0;
    // Play time in game seconds, over all runs; a double, so that a frame's step still
    // counts after any number of hours (the file holds a plain number either way).
    double timer = 0;
    std::vector<BoosterType> savedBoosters;

    // The current opponent's nickname; draws names for every opponent not met yet.
    std::string GetCurrentBattleBotNickname();
};
DEFINE_SAVED_RECORD(DataHolder, hasBanner, currencyData, upgradesData, dailyRewardData,
                    playerSportObjectsData, tutorialsData, storeData, currentLevelCounter, hasHighScore,
                    lastHeight, lastMaxHeight, battleBotNicknames, currentBattleBotIndex, timer,
                    savedBoosters)
