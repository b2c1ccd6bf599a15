#include "OstrelToolKit/UIElements/Animations/UniversalScaleAnimation.h"

#include "engine/Tweens/TransformTweens.h"
#include "engine/Tweens/Tweens.h"

namespace Ostrel {

void UniversalScaleAnimation::OnEnable() {
    if (_playOnEnable)
        Play();
}

void UniversalScaleAnimation::OnDestroy() {
    // Every pass calls back into this component, the ones still running from an
    // earlier Play too: all of them carry it as their target.
    engine::Tweens::Kill(this);
}

void UniversalScaleAnimation::Play() {
    _sequence = engine::Tweens::NewSequence();
    _sequence
        .Append(engine::Tweens::DOScale(transform(), _scale, _duration)
                    .SetEase(_ease)
                    .SetDelay(_delay)
                    .SetLoops(_loops, engine::LoopType::Yoyo))
        .SetUpdate(true)
        .SetTarget(this)
        .SetAutoKill(false)
        .OnComplete([this] { OnAnimationComplete.Invoke(); });
}

void UniversalScaleAnimation::Restart() {
    if (_sequence.IsValid())
        _sequence.Restart(true);
    else
        Play();
}

void UniversalScaleAnimation::Rewind() {
    _sequence.Rewind(true);
}

} // namespace Ostrel
