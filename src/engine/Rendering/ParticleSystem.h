#pragma once
#include "engine/Component.h"

namespace engine {

// An effect that plays for its duration (again and again when looping). Plays
// by itself when its object first wakes if `playOnAwake` is set.
class ParticleSystem : public Component {
public:
    bool isPlaying() const { return _playing; }
    // With children: the particle systems under this object too.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);

    float duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    bool loop() const { return _loop; }
    void SetLoop(bool on) { _loop = on; }
    bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool on) { _playOnAwake = on; }
    // Seconds since the current play began.
    float time() const { return _time; }

    void Awake() override;
    void Update() override;

private:
    template <class F> void ForTree(bool withChildren, F&& f);
    bool _playing = false;
    bool _loop = true;
    bool _playOnAwake = true;
    float _duration = 5;
    float _time = 0;
};

} // namespace engine
