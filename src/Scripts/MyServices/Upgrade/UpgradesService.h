#pragma once
#include "Scripts/Configs/UpgradeConfig.h"
#include "Scripts/Data/Enums/UpgradeType.h"
#include "Scripts/Data/Enums/UpgradeValueType.h"
#include "Scripts/Data/UpgradesData.h"
#include "Scripts/Infrastructure/Service.h"
#include "engine/Event.h"

class StaticDataService;
class CurrencyService;
struct DataHolder;

// Upgrade levels live in the saved game, their numbers in the upgrade configurations.
class UpgradesService : public Service {
public:
    UpgradesService(StaticDataService* dataService, CurrencyService* currencyService);

    // The cost or the real value at (saved level + additionalLevel): from the override rows
    // while they reach that level, else from the configuration's formula. 0 (logged) when the
    // upgrade has no configuration or no calculation entry of that value type.
    float GetValue(UpgradeType type, UpgradeValueType valueType, int additionalLevel = 0);
    float GetAnyUpgradeValue(UpgradeType type, UpgradeValueType valueType, int additionalLevel = 0);

    // Buys one level: with money (the cost truncated to a whole number) unless forFree, then
    // raises Upgraded. Refused (false, nothing changes) at the maximum level or, unless
    // forFree, when Money is below a non-zero cost.
    bool MakeUpgrade(UpgradeType type, bool forFree);
    bool IsMaxLevel(UpgradeType type);
    // How many configured upgrades Money can buy now.
    bool CanMakeUpgrade(int& count);

    // The saved entry of the type; one missing (an older save, a configuration added later)
    // is added to the saved game at level 1, so what is bought of it is kept.
    UpgradeEntity& GetUpgradeData(UpgradeType type);
    // Null (logged "There is no upgrade config {0}") when the type has no configuration.
    const UpgradeConfig* GetUpgradeConfig(UpgradeType type);
    const UpgradeTypeConfig* GetUpgradeTypeConfig(UpgradeType type);

    // Progress from the RealValue formula (the override rows are not consulted).
    float GetCurrentUpgradeAmount(UpgradeType type);
    // (level - 1) / maxLevel; 0 when maxLevel is 0.
    float GetUpgradeLevelProgress(UpgradeType type);
    float GetUpgradeValueProgress(UpgradeType type);
    float GetInitValueProgress(UpgradeType type);

    engine::Event<>& Upgraded() { return _upgraded; }
    ::DataHolder& DataHolder();

    static const char* NameOf(UpgradeType type);

private:
    // Keeps GlobalVariables::massModifier equal to the Earnings value; Upgraded's first listener.
    void UpdateMassModifier();
    const UpgradeCalculationData* FindCalculation(UpgradeType type, UpgradeValueType valueType);

    StaticDataService* dataService;
    CurrencyService* currencyService;
    engine::Event<> _upgraded;
};
