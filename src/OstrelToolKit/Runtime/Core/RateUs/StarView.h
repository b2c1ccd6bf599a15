#pragma once
#include <cstdint>
#include <functional>

#include "OstrelToolKit/Runtime/Core/RateUs/ScaleAnimationSettings.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class Button;
class Image;
} // namespace engine

namespace Ostrel {

// One star of the rate-us dialog. It counts as filled while its filled image
// is wider than nothing.
class StarView : public engine::Component {
public:
    using Completed = std::function<void()>;

    void Awake() override;
    void OnDestroy() override;

    void Init(std::int32_t index) { _index = index; }
    std::int32_t Index() const { return _index; }
    bool IsFilled() const;

    void PlayFilled(Completed animationComplete);
    void PlayLastFilled(Completed animationComplete);
    void PlayEmpty(Completed animationComplete);
    void OnRateClicked();

    engine::Event<std::int32_t> RateClicked;

    // Authored on the template.
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _filledStar;
    ScaleAnimationSettings _fillSettings;
    ScaleAnimationSettings _lastSettings;
    ScaleAnimationSettings _emptySettings;

private:
    void PlayPulse(const ScaleAnimationSettings& settings, float settleSeconds, Completed animationComplete);
    std::int32_t _index = 0;
};

} // namespace Ostrel
