/*
 * Reads and raises the upgrade levels kept in the saved game and turns them into numbers with the
 * upgrade configurations. GetValue is the centre: it takes the saved level, looks in the override
 * rows first and falls back to UpgradesCalculationHelper. MakeUpgrade reads the cost, takes the
 * money, raises the level and then raises Upgraded, which brings the global mass multiplier up to
 * date. The progress methods use the formula alone, so they can differ from GetValue where
 * override rows exist.
 */
#include "Scripts/MyServices/Upgrade/UpgradesService.h"

#include <algorithm>
#include <cmath>

#include "Scripts/Data/DataHolder.h"
#include "Scripts/Global/GlobalVariables.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/Currency/CurrencyService.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "Scripts/MyServices/Tutorials/TutorialsService.h"
#include "Scripts/MyServices/Upgrade/UpgradesCalculationHelper.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/NumberFormat.h"
#include "engine/SaturatingAdd.h"

namespace {
const char* NameOf(UpgradeValueType valueType) {
    switch (valueType) {
    case UpgradeValueType::RealValue:
        return "RealValue";
    case UpgradeValueType::Cost:
        return "Cost";
    default:
        return "Unknown";
    }
}
} // namespace

UpgradesService::UpgradesService(StaticDataService* dataService_, CurrencyService* currencyService_)
    : dataService(dataService_), currencyService(currencyService_) {
    // Subscribed before anyone can reach Upgraded(), so the multiplier is already new when later
    // listeners run. The direct call below sets it for the levels loaded from the save, since no
    // event is raised for those.
    _upgraded.Subscribe<&UpgradesService::UpdateMassModifier>(this);
    UpdateMassModifier();
}

const char* UpgradesService::NameOf(UpgradeType type) {
    switch (type) {
    case UpgradeType::LiftSpeed:
        return "LiftSpeed";
    case UpgradeType::Earnings:
        return "Earnings";
    case UpgradeType::OfflineIncome:
        return "OfflineIncome";
    default:
        return "Unknown";
    }
}

DataHolder& UpgradesService::DataHolder() {
    return dataService->DataHolder();
}

// The reference points into the saved vector. A call for a type that is not yet there appends to
// it and can move the entries, so don't keep the reference across a call for another type.
UpgradeEntity& UpgradesService::GetUpgradeData(UpgradeType type) {
    auto& entities = DataHolder().upgradesData.upgradeDatas;
    for (auto& entity : entities)
        if (entity.upgradeType == type)
            return entity;
    // An older save or an upgrade added later: keep the entry, so what is bought stays bought.
    engine::Log::Warning(engine::Format("There is no upgrade {0}", NameOf(type)));
    entities.push_back(UpgradeEntity{type, 1});
    return entities.back();
}

const UpgradeConfig* UpgradesService::GetUpgradeConfig(UpgradeType type) {
    for (const auto& config : dataService->MainGameConfig().upgradeConfigs)
        if (config.upgradeType == type)
            return &config;
    engine::Log::Error(engine::Format("There is no upgrade config {0}", NameOf(type)));
    return nullptr;
}

const UpgradeTypeConfig* UpgradesService::GetUpgradeTypeConfig(UpgradeType type) {
    for (const auto& config : dataService->MainGameConfig().upgradeTypeConfigs)
        if (config.upgradeType == type)
            return &config;
    return nullptr;
}

// Null either when the type has no configuration or when its configuration lacks an entry of this
// value type; both cases are logged.
const UpgradeCalculationData* UpgradesService::FindCalculation(UpgradeType type, UpgradeValueType valueType) {
    const UpgradeConfig* config = GetUpgradeConfig(type);
    if (!config)
        return nullptr;
    for (const auto& data : config->calculationDatas)
        if (data.upgradeValueType == valueType)
            return &data;
    // The leading :: picks the file's helper for value types; inside the class a plain NameOf
    // finds only the member that takes an UpgradeType.
    engine::Log::Error(
        engine::Format("There is no {0} calculation for upgrade {1}", ::NameOf(valueType), NameOf(type)));
    return nullptr;
}

float UpgradesService::GetValue(UpgradeType type, UpgradeValueType valueType, int additionalLevel) {
    // The saturating add keeps a very high level from wrapping round to a negative one.
    const int level = engine::SaturatingAdd(GetUpgradeData(type).upgradeLevel, additionalLevel);
    const UpgradeConfig* config = GetUpgradeConfig(type);
    if (!config)
        return 0;
    const auto& rows = config->pricesAndValuesOverriders;
    // Row 0 belongs to level 1. With 5 rows, level 5 reads rows[4] and level 6 goes on to the
    // formula; a level below 1 also skips the rows, which keeps the index from going negative.
    if (level >= 1 && static_cast<int>(rows.size()) >= level) {
        if (valueType == UpgradeValueType::Cost)
            return rows[level - 1].x;
        if (valueType == UpgradeValueType::RealValue)
            return rows[level - 1].y;
    }
    // Reached when the rows don't cover the level, or for a value type that has no column in them.
    const UpgradeCalculationData* data = FindCalculation(type, valueType);
    if (!data)
        return 0;
    return UpgradesCalculationHelper::CalculateValue(*data, level);
}

float UpgradesService::GetAnyUpgradeValue(UpgradeType type, UpgradeValueType valueType, int additionalLevel) {
    return GetValue(type, valueType, additionalLevel);
}

bool UpgradesService::IsMaxLevel(UpgradeType type) {
    const UpgradeConfig* config = GetUpgradeConfig(type);
    if (!config)
        return false;
    // The test is "greater than", so a level equal to maxLevel can still be raised. With maxLevel
    // 10 the levels 1 to 10 each allow one more upgrade, and level 11 is the first to be refused.
    return GetUpgradeData(type).upgradeLevel > config->maxLevel;
}

bool UpgradesService::MakeUpgrade(UpgradeType type, bool forFree) {
    // IsMaxLevel answers false for a type without a configuration, so that case needs its own test
    // here.
    if (!GetUpgradeConfig(type) || IsMaxLevel(type))
        return false;
    if (!forFree) {
        // The price is that of the step up from the saved level, so it has to be read before the
        // level is raised.
        float cost = GetValue(type, UpgradeValueType::Cost, 0);
        if (cost != 0 && currencyService->GetCurrencyAmount(CurrencyID::Money) < cost)
            return false;
        currencyService->AddCurrency(CurrencyID::Money, -std::trunc(cost), nullptr, true);
    }
    UpgradeEntity& upgrade = GetUpgradeData(type);
    // The level must be raised before the event, because UpdateMassModifier and other listeners
    // read it from the saved game.
    upgrade.upgradeLevel = engine::SaturatingAdd(upgrade.upgradeLevel, 1);
    _upgraded.Raise();
    // Buying an upgrade is the Introduce tutorial's step 4.
    auto* tutorials = AllServices::Container().Single<TutorialsService>();
    if (tutorials && tutorials->IsStepAndType(TutorialType::Introduce, 4))
        tutorials->MoveToNextStep(false);
    return true;
}

bool UpgradesService::CanMakeUpgrade(int& count) {
    float money = currencyService->GetCurrencyAmount(CurrencyID::Money);
    count = 0;
    for (const auto& config : dataService->MainGameConfig().upgradeConfigs) {
        // Each upgrade is compared with the whole balance on its own. With 100 Money and two
        // upgrades at 80 the count is 2, although only one of them can be paid for.
        bool affordable = money >= GetValue(config.upgradeType, UpgradeValueType::Cost, 0);
        bool notMax = !IsMaxLevel(config.upgradeType);
        if (affordable && notMax)
            ++count;
    }
    return count > 0;
}

// What the levels have added over the formula's starting value: an initValue of 2 that has grown
// to 5 gives 3.
float UpgradesService::GetCurrentUpgradeAmount(UpgradeType type) {
    const UpgradeCalculationData* data = FindCalculation(type, UpgradeValueType::RealValue);
    if (!data)
        return 0;
    return UpgradesCalculationHelper::CalculateValue(*data, GetUpgradeData(type).upgradeLevel) -
           data->initValue;
}

float UpgradesService::GetUpgradeLevelProgress(UpgradeType type) {
    const UpgradeConfig* config = GetUpgradeConfig(type);
    if (!config || config->maxLevel == 0)
        return 0;
    // Level 1 is the empty bar. With maxLevel 10, level 6 gives 5 / 10 = 0.5 and level 11, where
    // IsMaxLevel turns true, gives 1.
    return static_cast<float>(GetUpgradeData(type).upgradeLevel - 1) / static_cast<float>(config->maxLevel);
}

float UpgradesService::GetUpgradeValueProgress(UpgradeType type) {
    const UpgradeConfig* config = GetUpgradeConfig(type);
    const UpgradeCalculationData* data = FindCalculation(type, UpgradeValueType::RealValue);
    if (!config || !data)
        return 0;
    float top = UpgradesCalculationHelper::CalculateValue(*data, config->maxLevel);
    if (top == 0)
        return 0;
    float value = UpgradesCalculationHelper::CalculateValue(*data, GetUpgradeData(type).upgradeLevel);
    // The saved level can be one past maxLevel, where a growing formula exceeds top; the clamp
    // keeps the result at 1.
    return engine::Mathf::Clamp01(value / top);
}

float UpgradesService::GetInitValueProgress(UpgradeType type) {
    const UpgradeConfig* config = GetUpgradeConfig(type);
    const UpgradeCalculationData* data = FindCalculation(type, UpgradeValueType::RealValue);
    if (!config || !data)
        return 0;
    float top = UpgradesCalculationHelper::CalculateValue(*data, config->maxLevel);
    if (top == 0)
        return 0;
    // The share of the top value that is there before any growth: an initValue of 2 with a top of
    // 8 gives 0.25.
    return engine::Mathf::Clamp01(data->initValue / top);
}

void UpgradesService::UpdateMassModifier() {
    // Without an Earnings value to read the multiplier keeps its neutral 1 rather than
    // wiping out every lift's mass.
    const UpgradeConfig* config = nullptr;
    // Searched here instead of through GetUpgradeConfig, which would log an error for a missing
    // configuration; here that case is accepted quietly.
    for (const auto& candidate : dataService->MainGameConfig().upgradeConfigs)
        if (candidate.upgradeType == UpgradeType::Earnings) {
            config = &candidate;
            break;
        }
    if (!config)
        return;
    int level = GetUpgradeData(UpgradeType::Earnings).upgradeLevel;
    // These two tests mirror the two sources GetValue uses. If neither applies, GetValue would
    // return 0, and that 0 must not reach the multiplier.
    bool fromRows = level >= 1 && static_cast<int>(config->pricesAndValuesOverriders.size()) >= level;
    bool fromFormula = std::any_of(config->calculationDatas.begin(), config->calculationDatas.end(),
                                   [](const UpgradeCalculationData& data) {
                                       return data.upgradeValueType == UpgradeValueType::RealValue;
                                   });
    if (fromRows || fromFormula)
        GlobalVariables::massModifier() = GetValue(UpgradeType::Earnings, UpgradeValueType::RealValue, 0);
}
