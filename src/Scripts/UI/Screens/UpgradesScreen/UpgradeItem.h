#pragma once
#include <string>

#include "Scripts/Configs/UpgradeConfig.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine
class CurrencyService;
class UpgradesService;

// One row of the upgrades screen: value, price, the money and advert buttons.
class UpgradeItem : public engine::Component {
public:
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Text> valueText;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Button> moneyUpgradeButton;
    engine::Ref<engine::Button> adUpgradeButton;
    // Shown at the maximum level instead of the buttons.
    engine::Ref<engine::GameObject> maxLevel;
    std::string activeMoneyButtonBg;
    std::string inactiveMoneyButtonBg;

    engine::Button* MoneyUpgradeButton() const { return moneyUpgradeButton.get(); }
    engine::Button* ADUpgradeButton() const { return adUpgradeButton.get(); }
    UpgradeType Type() const { return upgradeConfig.upgradeType; }

    void Init(const UpgradeConfig& config);
    void UpdateItem();

private:
    UpgradeConfig upgradeConfig;
    CurrencyService* currencyService = nullptr;
    UpgradesService* upgradesService = nullptr;
};
