#pragma once
#include <string>
#include <vector>

#include "Scripts/Data/Enums/BoosterPlankType.h"
#include "Scripts/Data/Enums/BoosterType.h"
#include "engine/Json.h"

struct BoosterConfig {
    BoosterType boosterType = BoosterType::Unknown;
    std::string menuButtonBgSprite;
    std::string menuButtonFgSprite;
    std::string panelBgSprite;
    // Seconds.
    float duration = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BoosterConfig, boosterType, menuButtonBgSprite,
                                                menuButtonFgSprite, panelBgSprite, duration)

struct BoosterPlankConfig {
    BoosterPlankType boosterPlankType = BoosterPlankType::Unknown;
    std::string boosterSprite;
    // Seconds the effect runs.
    float effectDuration = 0;
    // Seconds the plank waits for a tap.
    float popUpDuration = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BoosterPlankConfig, boosterPlankType, boosterSprite,
                                                effectDuration, popUpDuration)

// Boosters and bonus planks. The order of boosterConfigs matters to the level's offers.
struct BoostersPackConfig {
    std::vector<BoosterConfig> boosterConfigs;
    float boosterOfferDelay = 0;
    std::vector<BoosterPlankConfig> boosterPlankConfigs;

    // The first config of that type, or null.
    const BoosterConfig* GetBoosterConfig(BoosterType boosterType) const;
    const BoosterPlankConfig* GetBoosterPlankConfig(BoosterPlankType boosterPlankType) const;
    std::vector<BoosterType> GetBoosterTypes() const;
    std::vector<BoosterPlankType> GetBoosterPlankTypes() const;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BoostersPackConfig, boosterConfigs, boosterOfferDelay,
                                                boosterPlankConfigs)
