/*
 * Gathers the reward, in-game, store and battle screen settings into one value that is read and
 * written as a single JSON object. DataHelper walks its store part to build the store records of a
 * saved game.
 */
#pragma once
#include "Scripts/Configs/BattleScreensConfig.h"
#include "Scripts/Configs/DailyRewardPackConfig.h"
#include "Scripts/Configs/InGameScreenConfig.h"
#include "Scripts/Configs/LevelRewardsConfig.h"
#include "Scripts/Configs/RewardsConfig.h"
#include "Scripts/Configs/StoreScreenConfig.h"

// The screens' configurations.
struct UIGeneralConfig {
    DailyRewardPackConfig dailyRewardPackConfig;
    RewardsConfig rewardsConfig;
    LevelRewardsConfig levelRewardsConfig;
    InGameScreenConfig inGameScreenConfig;
    StoreScreenConfig storeScreenConfig;
    BattleScreensConfig battleScreensConfig;
};
// Each member's name is its JSON key, so renaming a member makes existing configurations fall back
// to that part's defaults.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UIGeneralConfig, dailyRewardPackConfig, rewardsConfig,
                                                levelRewardsConfig, inGameScreenConfig, storeScreenConfig,
                                                battleScreensConfig)
