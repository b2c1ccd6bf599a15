#pragma once
#include <string>
#include <vector>

#include "Scripts/Data/Enums/CurrencyID.h"
#include "Scripts/UI/Screens/UIScreenAnimated.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class Button;
class Transform;
} // namespace engine
class CurrencyService;
class UpgradesService;
class UpgradeItem;

// Lists the upgrades with their values and prices.
class UpgradesScreen : public UIScreenAnimated {
public:
    // Template name of one row.
    std::string upgradeItemPrefab;
    engine::Ref<engine::Transform> upgradeItemsHolder;
    engine::Ref<engine::Button> closeButton;
    // Gap between stacked rows.
    float itemsSpacing = 30;

    ScreenID GetScreenID() const override { return ScreenID::UpgradeScreen; }
    void Initialize() override;
    engine::Task<> Hide() override;
    void OnDestroy() override;

    const std::vector<engine::Ref<UpgradeItem>>& UpgradeItems() const { return upgradeItems; }

private:
    void UpdateItems();
    void SpawnItems();
    // Stacks the rows from the holder's top edge.
    void PlaceRow(UpgradeItem* item, int index);

    std::vector<engine::Ref<UpgradeItem>> upgradeItems;
    UpgradesService* upgradesService = nullptr;
    CurrencyService* currencyService = nullptr;
    engine::Connection _currencyAdded;
    engine::Connection _upgraded;
};
