/*
 * Shows the outcome of a battle and carries the player's choice back to the BattleManager.
 * OnDataSet stores the payload that Initialize reads, so it has to come first; Initialize then
 * fills in the winning or losing half and connects the buttons. The continue buttons exit
 * directly, while the rewarded ones go through ShowRewarded and act only in its completion
 * callback. After a win the roulette feeds its multiplier into the text of the extra mass offer.
 */
#include "Scripts/UI/Screens/BattleResultScreen/BattleResultScreen.h"

#include <algorithm>

#include "Modules/Roulette/Arrow.h"
#include "Modules/Roulette/BaseRoulette.h"
#include "Modules/Roulette/RouletteManager.h"
#include "Modules/Utils/FloatToUiExtension.h"
#include "OstrelToolKit/Runtime/Core/Ads/AdManager.h"
#include "OstrelToolKit/Runtime/Core/Infastructure/OstrelToolKit.h"
#include "Scripts/Battle/BattleManager.h"
#include "Scripts/Configs/UIGeneralConfig.h"
#include "engine/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace {
// Without an ad manager the completed callback is dropped without being run, so the press has no
// effect.
void ShowRewarded(const char* placement, std::function<void()> completed) {
    if (auto* ads = Ostrel::OstrelToolKit::Instance().adManager())
        ads->ShowRewardedAd(placement, std::move(completed), [] {});
}
} // namespace

void BattleResultScreen::OnDataSet(const std::any& dataToSet) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so an empty
    // or different payload clears the previous result rather than leaving it in place.
    if (const auto* payload = std::any_cast<BattleResultScreenData>(&dataToSet))
        _battleScreenData = *payload;
    else
        _battleScreenData.reset();
}

void BattleResultScreen::Initialize() {
    UIScreenAnimated::Initialize();
    if (uiGeneralConfig)
        _battleScreensConfig = &uiGeneralConfig->battleScreensConfig;
    if (!_battleScreenData || !_battleScreensConfig) {
        // Nothing to show without a battle behind it.
        if (objLose)
            objLose->SetActive(false);
        if (objWin)
            objWin->SetActive(false);
        // Leaving here also skips the button listeners and the roulette, so nothing below may be
        // relied on without a payload and a config.
        return;
    }
    const bool win = _battleScreenData->isWin;
    const BattleScreensConfig& config = *_battleScreensConfig;
    if (titleImage)
        titleImage->SetSprite(win ? config.resultWinTitleSprite : config.resultLoseTitleSprite);
    if (massDifferenceTitleText)
        massDifferenceTitleText->SetText(win ? "You earned" : "You will miss");
    if (massDifferenceText) {
        // The amount is printed as it is after a win and after a loss; the title and the colour
        // tell the two apart.
        massDifferenceText->SetText(ToUiFormat(_battleScreenData->massDifference));
        massDifferenceText->SetColor(win ? config.resultWinColor : config.resultLoseColor);
    }
    if (objLose)
        objLose->SetActive(!win);
    if (objWin)
        objWin->SetActive(win);

    if (loseContinueButton)
        loseContinueButton->onClick.AddListener<&BattleResultScreen::OnContinue>(this);
    if (winContinueButton)
        winContinueButton->onClick.AddListener<&BattleResultScreen::OnContinue>(this);
    if (rwSkipEnemy)
        rwSkipEnemy->onClick.AddListener<&BattleResultScreen::OnSkipEnemy>(this);
    if (RestartWithBoosterButton)
        RestartWithBoosterButton->onClick.AddListener<&BattleResultScreen::OnRestartWithBooster>(this);
    if (rwCollectMass)
        rwCollectMass->onClick.AddListener<&BattleResultScreen::OnCollectMass>(this);

    if (!win || !rouletteManager)
        return;
    // The action and the value handler are set before Activate, so a value raised during
    // activation already reaches the text.
    rouletteManager->SetAction(this);
    if (OstrelRoulette::BaseRoulette* roulette = rouletteManager->roulette.get())
        _rouletteValueChanged = roulette->OnValueChanged.Connect(
            this, [this](float multiplier) { UpdateExtraMassText(multiplier); });
    rouletteManager->Activate();
}

void BattleResultScreen::OnDestroy() {
    // The handler captures this, so it must be cut before the screen is gone.
    _rouletteValueChanged.Disconnect();
    // The roulette keeps no pointer to a screen that is gone.
    if (rouletteManager)
        rouletteManager->SetAction(nullptr);
}

void BattleResultScreen::UpdateExtraMassText(float multiplier) {
    // The offer shows the full multiplied amount: a difference of 20 at a multiplier of 3 is
    // formatted from 60.
    if (rwCollectAmountText && _battleScreenData)
        rwCollectAmountText->SetText(ToUiFormat(_battleScreenData->massDifference * multiplier));
}

void BattleResultScreen::OnContinue() {
    if (_battleScreenData && _battleScreenData->battleManager)
        _battleScreenData->battleManager->Exit();
}

void BattleResultScreen::OnSkipEnemy() {
    if (!_battleScreenData)
        return;
    // The callback gets its own Ref and not this, because the screen may be gone by the time the
    // advert completes. The Ref is tested again when the callback runs.
    engine::Ref<BattleManager> manager = _battleScreenData->battleManager;
    ShowRewarded(SkipEnemyPlacement, [manager] {
        if (!manager)
            return;
        manager->SkipEnemy();
        manager->Exit();
    });
}

void BattleResultScreen::OnRestartWithBooster() {
    if (!_battleScreenData)
        return;
    engine::Ref<BattleManager> manager = _battleScreenData->battleManager;
    // Unlike the other two rewards, this one makes no call to Exit after the manager has been
    // told.
    ShowRewarded(RestartPlacement, [manager] {
        if (manager)
            manager->RestartWithTwoItems();
    });
}

void BattleResultScreen::OnCollectMass() {
    if (!_battleScreenData)
        return;
    engine::Ref<BattleManager> manager = _battleScreenData->battleManager;
    engine::Ref<OstrelRoulette::RouletteManager> roulette = rouletteManager;
    ShowRewarded(ExtraMassPlacement, [manager, roulette] {
        // Stays 0 if the roulette is gone when the advert completes; the payout below then uses 1.
        float boost = 0;
        if (roulette && roulette->roulette) {
            // The arrow is disabled before the boost is read. Both happen in the completion
            // callback and not on the press.
            if (OstrelRoulette::Arrow* arrow = roulette->roulette->Arrow())
                arrow->Disable();
            boost = roulette->roulette->CurrentBoost();
        }
        if (!manager)
            return;
        // A press before the roulette's first value still pays the watched advert at x1.
        manager->EarnMass(std::max(boost, 1.0f));
        manager->Exit();
    });
}
