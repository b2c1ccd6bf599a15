/*
 * Fills and drives one sport-object card. Init stores the config, shows the part of the card that
 * fits its type and subscribes to currency changes, after which each change runs UpdateItem to
 * refresh the price, the buttons and the shaking. Clicks are only passed on as onBuyWithAd and
 * onBuyWithMoney; their listeners do the buying. The active card also fills its image in time with
 * the local player's arm bend.
 */
#include "Scripts/UI/Screens/InGameScreen/SportObjectItem.h"

#include "Modules/Utils/FloatToUiExtension.h"
#include "Scripts/Global/GlobalVariables.h"
#include "Scripts/Helpers/TextHelper.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/Level/LevelManager.h"
#include "Scripts/MyServices/Currency/CurrencyService.h"
#include "Scripts/MyServices/SportObjects/SportObjectType.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "Scripts/MyServices/Tutorials/TutorialsService.h"
#include "Scripts/Player/Modules/PlayerAnimator.h"
#include "Scripts/Player/PlayerController.h"
#include "engine/FindObjects.h"
#include "engine/GameObject.h"
#include "engine/Tweens/TransformTweens.h"
#include "engine/Tweens/Tweens.h"
#include "engine/Tweens/UITweens.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

// Meant to run once per card, since it adds listeners to the buttons and does not remove earlier
// ones. The integer is cast to the type enum, so the caller's numbering has to match it.
void SportObjectItem::Init(const PlayerSportObjectConfig& sportObjectConfig, int sportObjectType) {
    _sportObjectType = sportObjectType;
    _levelManager = engine::FindObjectOfType<LevelManager>();
    auto& services = AllServices::Container();
    _currencyService = services.Single<CurrencyService>();
    _dataService = services.Single<StaticDataService>();
    _tutorialsService = services.Single<TutorialsService>();
    if (_currencyService)
        _currencyAdded =
            _currencyService->CurrencyAdded().Connect(this, [this](CurrencyID) { UpdateItem(); });

    _sportObjectConfig = sportObjectConfig;
    if (iconImage)
        iconImage->SetSprite(sportObjectConfig.iconSprite);
    if (buyAdButton)
        buyAdButton->onClick.AddListener([this] { onBuyWithAd.Raise(); });
    if (buyMoneyButton)
        buyMoneyButton->onClick.AddListener([this] { onBuyWithMoney.Raise(); });

    const auto type = static_cast<::SportObjectType>(sportObjectType);
    if (buyObj)
        buyObj->SetActive(type == ::SportObjectType::AvailableToPurchase);
    if (activeObj)
        activeObj->SetActive(type == ::SportObjectType::Active);
    if (nextObj)
        nextObj->SetActive(type == ::SportObjectType::Next);
    if (strengthAmountText) {
        strengthAmountText->gameObject()->SetActive(type != ::SportObjectType::Next);
        // The strength includes the global mass modifier: an income of 2 with a modifier of 1.5 is
        // formatted as 3.
        strengthAmountText->SetText(
            ToUiFormat(sportObjectConfig.massIncome * GlobalVariables::massModifier()));
    }

    // Without a local player at this moment the active card gets no fill animation, as the
    // connection is not tried again.
    if (type == ::SportObjectType::Active && _levelManager)
        if (PlayerController* local = _levelManager->LocalPlayer())
            if (auto* animator = local->Modules().Single<PlayerAnimator>())
                _bendArm = animator->onBendArm.Connect(this, [this](float duration) { OnBendArm(duration); });
    // Runs last because it reads the config and the services stored above.
    UpdateItem();
}

void SportObjectItem::OnBendArm(float duration) {
    engine::Image* fill = fillImage.get();
    if (!fill)
        return;
    // A new bend may come before the last fill has ended, and two tweens on one image would fight
    // over the amount.
    engine::Tweens::Kill(fill);
    engine::Tweens::DOFillAmount(fill, 1, duration)
        .SetEase(engine::Ease::Linear)
        // The image is the tween's target: once it is gone the tween calls nothing back,
        // so a bare pointer is enough (and fits the callback without a heap block).
        .OnComplete([fill] { fill->SetFillAmount(0); });
}

bool SportObjectItem::HasEnoughMoney() const {
    return _currencyService &&
           _currencyService->GetCurrencyAmount(CurrencyID::Money) >= _sportObjectConfig.price;
}

void SportObjectItem::UpdateItem() {
    if (buyMoneyPriceText)
        buyMoneyPriceText->SetText(TextHelper::FormatCurrency(_sportObjectConfig.price, CurrencyID::Money));
    // In this tutorial step the money button stays disabled even with enough money, and no shake
    // is started from here.
    const bool upgradesStep =
        _tutorialsService && _tutorialsService->IsStepAndType(TutorialType::Introduce, 3);
    const bool canBuy = HasEnoughMoney() && !upgradesStep;
    if (buyMoneyButton)
        buyMoneyButton->SetInteractable(canBuy);
    if (buyAdButton && _dataService)
        buyAdButton->gameObject()->SetActive(
            _dataService->DataHolder().tutorialsData.IsCompleted(TutorialType::Introduce));
    if (canBuy)
        StartCoroutine(Shake());
}

engine::Routine SportObjectItem::Shake() {
    // UpdateItem asks for a shake on each currency change while the card can be bought, so the
    // flag keeps a single one running.
    if (_isShaking)
        co_return;
    _isShaking = true;
    if (buyMoneyButton)
        co_await engine::Tweens::DOShakePosition(buyMoneyButton->transform(), ShakeDuration, 15, 30, 90,
                                                 false, true)
            .WaitForCompletion();
    co_await engine::WaitForSeconds(ShakePause);
    // Cleared before the restart, or the new routine would leave at its first check. The money is
    // checked again because it may have been spent during the pause.
    _isShaking = false;
    if (HasEnoughMoney())
        StartCoroutine(Shake());
}

void SportObjectItem::OnDestroy() {
    _currencyAdded.Disconnect();
    _bendArm.Disconnect();
}
