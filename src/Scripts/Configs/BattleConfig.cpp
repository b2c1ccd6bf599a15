#include "Scripts/Configs/BattleConfig.h"

#include <stdexcept>
#include <string>

#include "Scripts/Global/GlobalVariables.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"

const std::vector<BattleEnemyConfig>& BattleConfig::battleEnemies() const {
    return GlobalVariables::IsReviewPhase() ? battleEnemiesNoIP : battleEnemiesIP;
}

const BattleEnemyConfig& BattleConfig::GetCurrentBattleEnemy() const {
    const auto& enemies = battleEnemies();
    auto* staticData = AllServices::Container().Single<StaticDataService>();
    const int index = staticData ? staticData->DataHolder().currentBattleBotIndex : 0;
    if (index < 0 || index >= static_cast<int>(enemies.size()))
        throw std::out_of_range("No battle enemy " + std::to_string(index) + " of " +
                                std::to_string(enemies.size()));
    return enemies[index];
}
