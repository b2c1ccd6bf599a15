/*
 * Describes upgrades as plain data read from JSON: what each one is, how far it goes, and the
 * numbers for its costs and values. Those numbers can be given as explicit rows per level or as
 * calculation entries, each tagged with the quantity it concerns and its kind of progression.
 * Names and sprites of an upgrade type are held apart from its numbers and are tied to them by the
 * UpgradeType.
 */
#pragma once
#include <string>
#include <vector>

#include "Scripts/Configs/ConfigJson.h"
#include "Scripts/Data/Enums/UpgradeCalculationType.h"
#include "Scripts/Data/Enums/UpgradeType.h"
#include "Scripts/Data/Enums/UpgradeValueType.h"

struct UpgradeCalculationData {
    UpgradeValueType upgradeValueType = UpgradeValueType::Unknown;
    // Defaults to Unknown (-1), so a missing key isn't mistaken for Exponential, which is 0.
    UpgradeCalculationType calculationType = UpgradeCalculationType::Unknown;
    float initValue = 0;
    float rate = 0;
    // For EachStepIncrease type.
    std::vector<float> steps;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UpgradeCalculationData, upgradeValueType, calculationType,
                                                initValue, rate, steps)

// One upgrade.
struct UpgradeConfig {
    // Also the key to the saved level: DataHelper matches saved entities to configured upgrades by
    // this value.
    UpgradeType upgradeType = UpgradeType::Unknown;
    // Levels that can be bought.
    int maxLevel = 0;
    std::string bgSprite;
    // Composite format of the value, such as "{0}".
    std::string valueFormat;
    // Row i holds level i + 1: x = cost, y = real value.
    std::vector<engine::Vector2> pricesAndValuesOverriders;
    std::vector<UpgradeCalculationData> calculationDatas;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UpgradeConfig, upgradeType, maxLevel, bgSprite, valueFormat,
                                                pricesAndValuesOverriders, calculationDatas)

struct UpgradeTypeConfig {
    UpgradeType upgradeType = UpgradeType::Unknown;
    std::string sprite;
    std::string upgradeName;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UpgradeTypeConfig, upgradeType, sprite, upgradeName)
