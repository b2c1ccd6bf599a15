/*
 * Starts a saved game with entries from the current configuration, and hands out battle opponents'
 * nicknames, drawing them on demand and storing them in the save.
 */
#include "Scripts/Data/DataHolder.h"

#include "Scripts/Data/DataHelper.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"

DataHolder::DataHolder()
    : upgradesData(DataHelper::CreateUpgradePackData()), storeData(DataHelper::CreateStoreData()) {}

std::string DataHolder::GetCurrentBattleBotNickname() {
    if (currentBattleBotIndex < 0)
        return "";
    auto* staticData = AllServices::Container().Single<StaticDataService>();
    // Index 2 with one stored name draws two more. Stored names are reused, so an opponent keeps
    // its nickname.
    while (currentBattleBotIndex >= static_cast<int>(battleBotNicknames.size()))
        battleBotNicknames.push_back(staticData ? staticData->GetNextNickName() : "");
    return battleBotNicknames[currentBattleBotIndex];
}
