#pragma once
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Button;
class Text;
} // namespace engine
class CurrencyService;

// A screen's top bar: back button, title and the player's money.
class TopBalancePanel : public engine::Component {
public:
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> moneyText;
    CurrencyService* currencyService = nullptr;
    // True while the owner writes the money text itself.
    bool manualUpdateCurrency = true;

    engine::Button* BackButton() const { return backButton.get(); }

    // Without manual updates the money text follows Money until the panel goes.
    void Init(bool manualUpdateCurrency);
    void OnDestroy() override;

private:
    engine::Ref<engine::Text> _boundMoneyText;
};
