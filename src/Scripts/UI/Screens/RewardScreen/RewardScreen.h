#pragma once
#include <optional>

#include "Scripts/Data/Reward.h"
#include "Scripts/UI/Screens/UIScreenAnimated.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine
class CurrencyService;
class RewardsService;

// The level-reward box: fills by one step per level and, when full, reveals a reward.
class RewardScreen : public UIScreenAnimated {
public:
    static constexpr float FillDelay = 0.5f;
    static constexpr float FillDuration = 1.5f;
    static constexpr float CloseDelay = 0.5f;
    // How far the box slides in from and out to.
    static constexpr float SlideDistance = 1000;

    engine::Ref<engine::Text> cashText;
    engine::Ref<engine::RectTransform> boxMovingPart;
    engine::Ref<engine::GameObject> boxObj;
    engine::Ref<engine::GameObject> rewardObj;
    engine::Ref<engine::Text> rewardAmountText;
    engine::Ref<engine::Text> boxPercentageText;
    engine::Ref<engine::Image> boxFillImage;
    engine::Ref<engine::GameObject> buttonsObj;
    engine::Ref<engine::Button> claimAdButton;
    engine::Ref<engine::Button> notThanksButton;

    ScreenID GetScreenID() const override { return ScreenID::LevelRewardScreen; }
    void Initialize() override;
    void Show() override;
    engine::Task<> Hide() override;

    // Grants the revealed reward when asked to, then closes the screen; only the first call counts.
    void Continue(bool withReward);

    // The reward the box revealed, once it has.
    const std::optional<Reward>& PossibleReward() const { return _possibleReward; }
    // The box's share of the cycle shown first and the one it fills to.
    float StartProgress() const { return _start; }
    float TargetProgress() const { return _target; }

private:
    engine::Routine FillRoutine();
    engine::Routine RevealRoutine();
    void ShowProgress(float value);
    // Levels per box (at least 1) and the level's place in the cycle.
    int Cycle() const;
    int LevelCounter() const;

    CurrencyService* _currencyService = nullptr;
    RewardsService* _rewardsService = nullptr;
    std::optional<Reward> _possibleReward;
    float _start = 0;
    float _target = 0;
    bool _continued = false;
};
