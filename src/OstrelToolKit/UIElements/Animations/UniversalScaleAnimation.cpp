#include "OstrelToolKit/UIElements/Animations/UniversalScaleAnimation.h"

#include "engine/Tweens/TransformTweens.h"
#include "engine/Tweens/Tweens.h"

namespace Ostrel {

void UniversalScaleAnimation::OnEnable() {
    if (_playOnEnable)
        Play();
}

void UniversalScaleAnimation::OnDestroy() {
    _sequence.Kill(false);
}

void UniversalScaleAnimation::Play() {
    _sequence = engine::Tweens::NewSequence();
    _sequence
        .Append(engine::Tweens::DOScale(transform(), _scale, _duration)
                    .SetEase(_ease)
                    .SetDelay(_delay)
                    .SetLoops(_loops, engine::LoopType::Yoyo))
        .SetUpdate(true)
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
