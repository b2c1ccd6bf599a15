#pragma once
#include <string>
#include <vector>

#include "Scripts/Configs/AIConfig.h"
#include "Scripts/Configs/BattleConfig.h"
#include "Scripts/Configs/BoostersPackConfig.h"
#include "Scripts/Configs/ConfigJson.h"
#include "Scripts/Configs/EmptyConfigs.h"
#include "Scripts/Configs/PlayersConfig.h"
#include "Scripts/Configs/PrefabsConfig.h"
#include "Scripts/Configs/RewardedButtonConfig.h"
#include "Scripts/Configs/ScreensConfig.h"
#include "Scripts/Configs/UIGeneralConfig.h"
#include "Scripts/Configs/UpgradeConfig.h"

// The root configuration asset ("MainGameConfig"): holds the other configuration assets
// and the local defaults of the remote switches.
struct MainGameConfig {
    int testLevel = 0;

    // Misc configs
    ScreensConfig screensConfig;
    PrefabsConfig prefabsConfig;
    AIConfig aiConfig;
    UIGeneralConfig uiGeneralConfig;
    PostProcessingConfig postProcessingConfig;
    PlayersConfig playersConfig;
    BoostersPackConfig boostersPackConfig;
    BattleConfig battleConfig;
    RewardedButtonConfig rewardedButtonConfig;

    // Upgrades; their order is the order of the saved upgrade entries.
    std::vector<UpgradeConfig> upgradeConfigs;
    std::vector<UpgradeTypeConfig> upgradeTypeConfigs;
    std::vector<LevelConfig> levelConfigs;

    // Remote Configs: local defaults of the remote switches.
    bool isReviewPhase = true;
    bool isAdNotifierEnabled = true;
    bool TicketFeatureEnabled = true;
    float adNotifierCd = 5;
    int CharacterOpenAndAdBannerStrategy = 0;

    // UI params
    float adBannerPlaceSize = 0;
    float screenShowDuration = 0;
    float screenHideDuration = 0;

    // Bot generating params
    std::string localPlayerFlag;
    std::vector<std::string> allFlags;

    // Game balance
    int levelRewardCycle = 0;
    int tutorialStepsCount = 0;

    // Misc params
    float earthVisibilityThreshold = 0;
    engine::Vector2 skyboxPlayerHeightBounds;
    engine::Vector2 skyboxValueBounds;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(
    MainGameConfig, testLevel, screensConfig, prefabsConfig, aiConfig, uiGeneralConfig, postProcessingConfig,
    playersConfig, boostersPackConfig, battleConfig, rewardedButtonConfig, upgradeConfigs, upgradeTypeConfigs,
    levelConfigs, isReviewPhase, isAdNotifierEnabled, TicketFeatureEnabled, adNotifierCd,
    CharacterOpenAndAdBannerStrategy, adBannerPlaceSize, screenShowDuration, screenHideDuration,
    localPlayerFlag, allFlags, levelRewardCycle, tutorialStepsCount, earthVisibilityThreshold,
    skyboxPlayerHeightBounds, skyboxValueBounds)
