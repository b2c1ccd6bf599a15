#pragma once
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Button;
}
class RewardedButtonConfig;

// The timer of the rewarded sale button: shown for a while, then hidden until the next offer;
// each offer that runs out moves one step along the multiplier ladder.
class RewardedResetHeight : public engine::Component {
public:
    // Shown and hidden whole; it must not be on this component's own object, whose timer
    // runs while the button is hidden.
    engine::Ref<engine::Button> button;
    float currentLivedTime = 0;
    float lifeTime = 60;
    float currentWaitedTime = 0;
    float waitTime = 10;
    bool isShowing = false;
    bool isTriggeredShowRewarded = false;
    bool wasTriggeredShowRewarded = false;
    const RewardedButtonConfig* buttonConfig = nullptr;

    // The first showing on each screen lasts this much longer.
    static constexpr float FirstShowingBonus = 30;
    // The wait before the button shows again when no plain sale hurried it.
    static constexpr float ReturnWaitTime = 30;

    engine::Button* Button() const { return button.get(); }
    void TriggerShowRewardedButton();
    void ApplayReward();
    void SetRewardedButtonEnabled(bool enabled);
    void UpdateImage();

    void Awake() override;
    void Update() override;
    void OnApplicationQuit() override;

private:
    bool HasOffers() const;
    int CurrObjectIndex() const;
    void RaiseLevelIndex();
};
