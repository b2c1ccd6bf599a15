/*
 * Picks the enemy list by the review-phase switch, then looks up the current opponent in it by the
 * index in the static data.
 */
#include "Scripts/Configs/BattleConfig.h"

#include "Scripts/Global/GlobalVariables.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"

const std::vector<BattleEnemyConfig>& BattleConfig::battleEnemies() const {
    return GlobalVariables::IsReviewPhase() ? battleEnemiesNoIP : battleEnemiesIP;
}

const BattleEnemyConfig* BattleConfig::GetCurrentBattleEnemy() const {
    const auto& enemies = battleEnemies();
    auto* staticData = AllServices::Container().Single<StaticDataService>();
    // Without the service the index falls back to the first enemy.
    const int index = staticData ? staticData->DataHolder().currentBattleBotIndex : 0;
    if (index < 0 || index >= static_cast<int>(enemies.size()))
        return nullptr;
    // Points into this config's own vector, so changing that list can invalidate it.
    return &enemies[index];
}
