/*
 * Searches the booster and plank lists by type, and lists the types they contain. Both follow list
 * order, so a type entered twice is found at its first entry but appears twice in the type list.
 */
#include "Scripts/Configs/BoostersPackConfig.h"

// The result points into boosterConfigs, so it must not outlive the pack or a change to that list.
const BoosterConfig* BoostersPackConfig::GetBoosterConfig(BoosterType boosterType) const {
    for (const auto& config : boosterConfigs)
        if (config.boosterType == boosterType)
            return &config;
    return nullptr;
}

const BoosterPlankConfig* BoostersPackConfig::GetBoosterPlankConfig(BoosterPlankType boosterPlankType) const {
    for (const auto& config : boosterPlankConfigs)
        if (config.boosterPlankType == boosterPlankType)
            return &config;
    return nullptr;
}

std::vector<BoosterType> BoostersPackConfig::GetBoosterTypes() const {
    std::vector<BoosterType> types;
    for (const auto& config : boosterConfigs)
        types.push_back(config.boosterType);
    return types;
}

std::vector<BoosterPlankType> BoostersPackConfig::GetBoosterPlankTypes() const {
    std::vector<BoosterPlankType> types;
    for (const auto& config : boosterPlankConfigs)
        types.push_back(config.boosterPlankType);
    return types;
}
