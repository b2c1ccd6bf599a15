#pragma once
#include <functional>

#include "Scripts/Configs/BoostersPackConfig.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Button;
class Slider;
} // namespace engine

// The plank's button over the character's head, with the time left to tap it.
class BoosterPlankItem : public engine::Component {
public:
    BoosterPlankConfig boosterPlankConfig;
    engine::Ref<engine::Button> boosterButton;
    engine::Ref<engine::Slider> boosterSlider;

    // A tap asks for a rewarded advert; only a completed advert for this offer applies the plank.
    void Initialize(const BoosterPlankConfig& config, std::function<void()> onApplyBooster);
    void Show();
    void Hide();
    void UpdateUI(float sliderValue);

private:
    void OnClick();

    std::function<void()> _onApplyBooster;
    // Tells a late advert of an earlier offer from one of the offer on show.
    int _offerId = 0;
};
