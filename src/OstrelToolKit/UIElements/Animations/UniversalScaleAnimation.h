#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Tweens/Ease.h"
#include "engine/Tweens/Tween.h"
#include "engine/UI/UIEvent.h"

namespace Ostrel {

// A pulse of an element's scale, on real time so a paused game still shows it.
// Each pass after the first runs back the other way.
class UniversalScaleAnimation : public engine::Component {
public:
    void OnEnable() override;
    void OnDestroy() override;

    // Starts a further pass sequence; one already running goes on.
    void Play();
    // From the beginning, delay included (plays when there is none yet).
    void Restart();
    // Back to the beginning, delay included, without playing.
    void Rewind();

    const engine::Sequence& sequence() const { return _sequence; }

    engine::UIEvent<> OnAnimationComplete;

    // Authored where the component is placed.
    bool _playOnEnable = false;
    float _duration = 1.0f;
    float _delay = 0;
    float _scale = 1.1f;
    engine::Ease _ease = engine::Ease::InOutQuad;
    std::int32_t _loops = 1;

private:
    engine::Sequence _sequence;
};

} // namespace Ostrel
