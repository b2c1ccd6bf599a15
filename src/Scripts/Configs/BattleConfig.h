#pragma once
#include <vector>

#include "Scripts/Configs/PlayerSkinConfig.h"
#include "Scripts/Configs/PlayerSportObjectConfig.h"
#include "engine/Json.h"

struct BattleEnemyConfig {
    PlayerSportObjectConfig sportObjectConfig;
    PlayerSkinConfig skinConfig;
    // Seconds per lift.
    float liftDuration = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BattleEnemyConfig, sportObjectConfig, skinConfig,
                                                liftDuration)

struct BattleConfig {
    std::vector<BattleEnemyConfig> battleEnemiesNoIP;
    std::vector<BattleEnemyConfig> battleEnemiesIP;
    // Seconds.
    float battleDuration = 0;

    // The review-phase line-up while GlobalVariables::IsReviewPhase holds, else the other.
    const std::vector<BattleEnemyConfig>& battleEnemies() const;
    // Opponent DataHolder.currentBattleBotIndex; none once the index is past the list.
    const BattleEnemyConfig* GetCurrentBattleEnemy() const;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BattleConfig, battleEnemiesNoIP, battleEnemiesIP,
                                                battleDuration)
