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
    // earlier Play too.
    for (const engine::Sequence& earlier : _earlierSequences)
        earlier.Kill(false);
    _earlierSequences.clear();
    _sequence.Kill(false);
}

void UniversalScaleAnimation::Play() {
    if (_sequence.IsActive()) {
        // Only the newest can be restarted, so an earlier one that has finished is done with.
        std::erase_if(_earlierSequences, [](const engine::Sequence& earlier) {
            if (earlier.IsActive() && !earlier.IsComplete())
                return false;
            earlier.Kill(false);
            return true;
        });
        _earlierSequences.push_back(_sequence);
    }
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
