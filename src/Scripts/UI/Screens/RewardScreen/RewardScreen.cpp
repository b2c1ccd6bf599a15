/*
 * Shows a reward box filling up by one level's share and opens it when it is full. Initialize
 * starts FillRoutine, which animates from the previous share to the present one; a box that is not
 * full closes the screen after a delay, while a full one shows the buttons and starts
 * RevealRoutine. That routine puts the chosen reward into _possibleReward, and Continue hands it
 * out if asked to. The timed exit and the refusal button both go through Continue, whose flag lets
 * it act once. Show and Hide slide the box in and out.
 */
#include "Scripts/UI/Screens/RewardScreen/RewardScreen.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Scripts/Configs/MainGameConfig.h"
#include "Scripts/Helpers/CalculationHelper.h"
#include "Scripts/Helpers/TextHelper.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/Currency/CurrencyService.h"
#include "Scripts/MyServices/Rewards/RewardsService.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Tweens/TransformTweens.h"
#include "engine/Tweens/Tweens.h"
#include "engine/Tweens/UITweens.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

void RewardScreen::Initialize() {
    UIScreenAnimated::Initialize();
    auto& services = AllServices::Container();
    _currencyService = services.Single<CurrencyService>();
    _rewardsService = services.Single<RewardsService>();
    // Hidden until the box turns out to be full.
    if (buttonsObj)
        buttonsObj->SetActive(false);
    if (notThanksButton)
        notThanksButton->onClick.AddListener([this] { Continue(false); });
    // Continue takes this text off the service again before the screen closes.
    if (_currencyService && cashText)
        _currencyService->AddCurrencyText(CurrencyID::Money, cashText.get());
    StartCoroutine(FillRoutine());
}

void RewardScreen::Show() {
    UIScreenAnimated::Show();
    if (!boxMovingPart)
        return;
    // A slide still running would pull the box away from the start position set below.
    engine::Tweens::Kill(boxMovingPart.get());
    engine::Vector2 position = boxMovingPart->anchoredPosition();
    boxMovingPart->SetAnchoredPosition({SlideDistance, position.y});
    engine::Tweens::DOAnchorPosX(boxMovingPart.get(), 0, 1.0f).SetEase(engine::Ease::OutSine);
}

engine::Task<> RewardScreen::Hide() {
    engine::Tween slide;
    if (boxMovingPart) {
        engine::Tweens::Kill(boxMovingPart.get());
        slide = engine::Tweens::DOAnchorPosX(boxMovingPart.get(), -SlideDistance, 0.5f)
                    .SetEase(engine::Ease::InSine);
    }
    // The slide is already under way, so box and fade move together; the two awaits hold until the
    // later one is done.
    engine::Task<> fade = UIScreenAnimated::Hide();
    co_await fade;
    co_await slide.WaitForCompletion();
}

void RewardScreen::Continue(bool withReward) {
    if (_continued)
        return;
    // Set before anything is paid out, so a second press cannot take the reward or close the
    // screen again.
    _continued = true;
    // With no rewards configured _possibleReward stays empty, and nothing is taken even if a
    // reward was asked for.
    if (withReward && _possibleReward && _rewardsService)
        _rewardsService->TakeReward(*_possibleReward);
    if (_currencyService && cashText)
        _currencyService->RemoveCurrencyText(CurrencyID::Money, cashText.get());
    CloseItself();
}

int RewardScreen::Cycle() const {
    const MainGameConfig* config = dataService ? dataService->TryGetMainGameConfig() : nullptr;
    return config ? config->levelRewardCycle : 0;
}

int RewardScreen::LevelCounter() const {
    return dataService ? dataService->DataHolder().currentLevelCounter : 1;
}

void RewardScreen::ShowProgress(float value) {
    if (boxFillImage)
        boxFillImage->SetFillAmount(value);
    if (boxPercentageText)
        boxPercentageText->SetText(TextHelper::ToPercentageString(value));
}

engine::Routine RewardScreen::FillRoutine() {
    const int configured = Cycle();
    // Without a cycle every level fills a whole box (and nothing divides by 0).
    const int c = std::max(configured, 1);
    const int p = configured > 0 ? CalculationHelper::ToLevelCycledRewardProgress(LevelCounter() - 1) : 1;
    // With a cycle of 5 and a progress of 3 the box goes from 0.4 to 0.6; without a cycle it goes
    // from 0 to 1.
    _target = static_cast<float>(p) / static_cast<float>(c);
    _start = _target - 1.0f / static_cast<float>(c);
    ShowProgress(_start);
    co_await engine::WaitForSeconds(FillDelay);

    // Shared by the getter and the setter, so each read gives the last value written. The screen
    // is made the tween's target because the setter calls back into it.
    auto value = std::make_shared<float>(_start);
    engine::Tween fill = engine::Tweens::To([value] { return *value; },
                                            [this, value](float v) {
                                                *value = v;
                                                ShowProgress(v);
                                            },
                                            _target, FillDuration)
                             .SetEase(engine::Ease::InOutSine)
                             .SetTarget(this);
    co_await fill.WaitForCompletion();

    if (std::fabs(_target - 1.0f) < 0.1f) {
        if (buttonsObj)
            buttonsObj->SetActive(true);
        // Started on its own and not awaited; the buttons are already active while the reward
        // appears.
        StartCoroutine(RevealRoutine());
    } else {
        co_await engine::WaitForSeconds(CloseDelay);
        Continue(false);
    }
}

engine::Routine RewardScreen::RevealRoutine() {
    const std::vector<Reward> rewards =
        uiGeneralConfig ? uiGeneralConfig->levelRewardsConfig.rewards : std::vector<Reward>{};
    if (!rewards.empty()) {
        // Within the first cycle the formula gives -1: that box holds the first reward.
        const int c = std::max(Cycle(), 1);
        const int last = static_cast<int>(rewards.size()) - 1;
        // With a cycle of 5, counter 11 gives 10 / 5 - 1 = 1, the second reward. Past the end of
        // the list the last reward repeats.
        const int index = std::clamp((LevelCounter() - 1) / c - 1, 0, last);
        _possibleReward = rewards[static_cast<std::size_t>(index)];
        if (rewardAmountText)
            rewardAmountText->SetText(TextHelper::FormatReward(*_possibleReward));
    }

    engine::Tween grow;
    engine::Tween shrink;
    if (rewardObj) {
        // Shrunk to nothing before it is activated, or it could flash at full size before growing.
        rewardObj->transform()->SetLocalScale(engine::Vector3::zero());
        rewardObj->SetActive(true);
        grow = engine::Tweens::DOScale(rewardObj->transform(), 1.0f, 0.5f).SetEase(engine::Ease::OutBack);
    }
    if (boxObj)
        shrink = engine::Tweens::DOScale(boxObj->transform(), 0.0f, 0.3f).SetEase(engine::Ease::InOutSine);
    // Both tweens run together, so the box is switched off once the longer one has ended and not
    // in the middle of its shrinking.
    co_await grow.WaitForCompletion();
    co_await shrink.WaitForCompletion();
    if (boxObj)
        boxObj->SetActive(false);
}
