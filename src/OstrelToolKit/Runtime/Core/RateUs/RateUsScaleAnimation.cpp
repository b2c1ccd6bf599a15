/*
 * Plays one button press as a scale tween and raises AnimationComplete at its end. The stored
 * sequence doubles as the busy flag: Play returns early while it is valid, and OnSequenceComplete
 * clears it to allow the next press.
 */
#include "OstrelToolKit/Runtime/Core/RateUs/RateUsScaleAnimation.h"

#include "engine/Tweens/TransformTweens.h"
#include "engine/Tweens/Tweens.h"

namespace Ostrel {

void RateUsScaleAnimation::Play() {
    if (_sequence.IsValid())
        return;
    _sequence = engine::Tweens::NewSequence();
    _sequence
        .Append(engine::Tweens::DOScale(transform(), _scale, _duration)
                    .SetEase(_ease)
                    .SetDelay(_delay)
                    .SetLoops(_loops, engine::LoopType::Yoyo))
        .SetTarget(gameObject())
        .SetAutoKill(false)
        .OnComplete([this] { OnSequenceComplete(); });
}

void RateUsScaleAnimation::OnSequenceComplete() {
    // Cleared first: a handler may press again or destroy the dialog.
    _sequence = engine::Sequence();
    AnimationComplete.Raise();
}

} // namespace Ostrel
