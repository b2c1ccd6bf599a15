/*
 * Animates one star by scaling its filled image and reports clicks with the star's index. No
 * separate fill flag exists: IsFilled reads the image's scale, which is why Awake zeroes it. The
 * Play methods call their completion even without an image, because the dialog relies on it to
 * reach the next star.
 */
#include "OstrelToolKit/Runtime/Core/RateUs/StarView.h"

#include "engine/Tweens/TransformTweens.h"
#include "engine/Tweens/Tweens.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"

namespace Ostrel {
namespace {
engine::Transform* TransformOf(const engine::Ref<engine::Image>& image) {
    return image ? image->transform() : nullptr;
}
} // namespace

void StarView::Awake() {
    if (auto* filled = TransformOf(_filledStar))
        filled->SetLocalScale(engine::Vector3::zero());
    if (auto* button = _button.get())
        button->onClick.AddListener<&StarView::OnRateClicked>(this);
}

void StarView::OnDestroy() {
    if (auto* button = _button.get())
        button->onClick.RemoveListener<&StarView::OnRateClicked>(this);
}

bool StarView::IsFilled() const {
    auto* filled = TransformOf(_filledStar);
    // Already true midway through a fill, as soon as the scale leaves zero.
    return filled && filled->localScale().x > 0;
}

void StarView::PlayFilled(Completed animationComplete) {
    PlayPulse(_fillSettings, 0.05f, std::move(animationComplete));
}

void StarView::PlayLastFilled(Completed animationComplete) {
    PlayPulse(_lastSettings, 0.1f, std::move(animationComplete));
}

void StarView::PlayPulse(const ScaleAnimationSettings& settings, float settleSeconds,
                         Completed animationComplete) {
    auto* filled = TransformOf(_filledStar);
    if (!filled) {
        // Nothing to animate: the chain must still go on.
        animationComplete();
        return;
    }
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::DOScale(filled, settings.Scale, settings.Duration)
                    .SetEase(settings.Ease)
                    .SetDelay(settings.Delay))
        .Append(engine::Tweens::DOScale(filled, 1.0f, settleSeconds).SetEase(engine::Ease::InOutQuad))
        .SetTarget(filled)
        .OnComplete(std::move(animationComplete));
}

void StarView::PlayEmpty(Completed animationComplete) {
    auto* filled = TransformOf(_filledStar);
    if (!filled) {
        animationComplete();
        return;
    }
    // The authored scale decides the final size; IsFilled turns false afterwards only if its x is
    // zero or below.
    engine::Tweens::DOScale(filled, _emptySettings.Scale, _emptySettings.Duration)
        .SetEase(_emptySettings.Ease)
        .SetDelay(_emptySettings.Delay)
        .OnComplete(std::move(animationComplete));
}

void StarView::OnRateClicked() {
    RateClicked.Raise(_index);
}

} // namespace Ostrel
