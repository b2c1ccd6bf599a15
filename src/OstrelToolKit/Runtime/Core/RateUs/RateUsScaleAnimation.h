#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Tweens/Ease.h"
#include "engine/Tweens/Tween.h"

namespace Ostrel {

// The press motion of a dialog button: the dialog acts once it has played.
class RateUsScaleAnimation : public engine::Component {
public:
    // Bound to the button's press; a press while it plays is ignored.
    void Play();
    bool IsPlaying() const { return _sequence.IsValid(); }

    engine::Event<> AnimationComplete;

    // Authored on the template.
    float _duration = 0.2f;
    float _delay = 0;
    float _scale = 1.1f;
    engine::Ease _ease = engine::Ease::InOutQuad;
    std::int32_t _loops = 1;

private:
    void OnSequenceComplete();
    engine::Sequence _sequence;
};

} // namespace Ostrel
