/*
 * Declares the component behind one sport-object card: references set on the template, two
 * purchase events for the owner, and private state set by Init. Init has to come before UpdateItem
 * and HasEnoughMoney, because both read the stored config and services.
 */
#pragma once
#include "Scripts/Configs/PlayerSportObjectConfig.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine
class CurrencyService;
class LevelManager;
class StaticDataService;
class TutorialsService;

// One sport-object card: the object lifted now, the next one for sale, or one coming later.
class SportObjectItem : public engine::Component {
public:
    // Raised by the buy buttons without a check of the price; the listener decides whether the
    // purchase goes through.
    engine::Event<> onBuyWithAd;
    engine::Event<> onBuyWithMoney;
    // Set on the template.
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> buyMoneyPriceText;
    engine::Ref<engine::Text> strengthAmountText;
    engine::Ref<engine::GameObject> nextObj;
    engine::Ref<engine::GameObject> activeObj;
    engine::Ref<engine::GameObject> buyObj;
    engine::Ref<engine::Button> buyAdButton;
    engine::Ref<engine::Button> buyMoneyButton;

    // Shake of an affordable card: 0.3 s of every 1.3 s.
    static constexpr float ShakeDuration = 0.3f;
    static constexpr float ShakePause = 1.0f;

    void Init(const PlayerSportObjectConfig& sportObjectConfig, int sportObjectType);
    void UpdateItem();
    // False without a currency service; money equal to the price is enough.
    bool HasEnoughMoney() const;
    bool IsShaking() const { return _isShaking; }
    int SportObjectType() const { return _sportObjectType; }
    const PlayerSportObjectConfig& Config() const { return _sportObjectConfig; }

    void OnDestroy() override;

private:
    engine::Routine Shake();
    void OnBendArm(float duration);

    // A copy, so the card does not depend on the caller's list staying alive.
    PlayerSportObjectConfig _sportObjectConfig;
    // These services are not owned and may be null even after Init, so they are checked before
    // use.
    CurrencyService* _currencyService = nullptr;
    StaticDataService* _dataService = nullptr;
    TutorialsService* _tutorialsService = nullptr;
    engine::Ref<LevelManager> _levelManager;
    int _sportObjectType = 0;
    bool _isShaking = false;
    // Both handlers capture this card, so OnDestroy disconnects them.
    engine::Connection _currencyAdded;
    engine::Connection _bendArm;
};
