/*
 * Fills one upgrade row from its config and keeps it in step with the player's money and the
 * upgrade's level. Init stores a copy of the config, takes the services and ends in UpdateItem,
 * which reads everything afresh and so can be called again after any change. Widgets are optional:
 * a row without one still updates the others.
 */
#include "Scripts/UI/Screens/UpgradesScreen/UpgradeItem.h"

#include <stdexcept>

#include "Modules/Utils/FloatToUiExtension.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/Currency/CurrencyService.h"
#include "Scripts/MyServices/Upgrade/UpgradesService.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

void UpgradeItem::Init(const UpgradeConfig& config) {
    upgradeConfig = config;
    auto& services = AllServices::Container();
    currencyService = services.Single<CurrencyService>();
    upgradesService = services.Single<UpgradesService>();
    if (bgImage)
        bgImage->SetSprite(upgradeConfig.bgSprite);
    if (upgradeConfig.upgradeType == UpgradeType::OfflineIncome && valueText)
        if (auto* rect = dynamic_cast<engine::RectTransform*>(valueText->transform()))
            rect->SetAnchoredPosition({rect->anchoredPosition().x, -85});
    UpdateItem();
}

void UpgradeItem::UpdateItem() {
    // The services are null until Init has run, so an earlier refresh leaves the row as it is.
    if (!currencyService || !upgradesService)
        return;
    UpgradeType type = upgradeConfig.upgradeType;
    float money = currencyService->GetCurrencyAmount(CurrencyID::Money);
    float cost = upgradesService->GetValue(type, UpgradeValueType::Cost, 0);
    bool isMax = upgradesService->IsMaxLevel(type);
    // An exact match is enough: with money 50 a cost of 50 can be paid, while 50.5 gives the
    // inactive sprite and a button that cannot be pressed.
    bool affordable = money >= cost;
    if (valueText) {
        float value = upgradesService->GetValue(type, UpgradeValueType::RealValue, 0);
        try {
            valueText->SetText(engine::Format(upgradeConfig.valueFormat, value));
        } catch (const std::invalid_argument& e) {
            // An authored format that does not parse must not break the row.
            engine::Log::Error(std::string("Bad upgrade value format: ") + e.what());
            // The plain pattern still shows the number when the authored one is rejected.
            valueText->SetText(engine::Format("{0}", value));
        }
    }
    if (priceText)
        priceText->SetText("<sprite=0>" + ToUiFormat(cost));
    if (moneyUpgradeButton) {
        if (auto* image = moneyUpgradeButton->image())
            image->SetSprite(affordable ? activeMoneyButtonBg : inactiveMoneyButtonBg);
        moneyUpgradeButton->SetInteractable(affordable);
        // Money decides whether the button can be pressed, the level alone whether it is there.
        moneyUpgradeButton->gameObject()->SetActive(!isMax);
    }
    if (adUpgradeButton)
        adUpgradeButton->gameObject()->SetActive(!isMax);
    if (maxLevel)
        maxLevel->SetActive(isMax);
}
