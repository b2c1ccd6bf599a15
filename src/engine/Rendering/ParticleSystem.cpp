/*
 * Runs a playback clock that Play starts, Update advances and Stop halts, for one system or its
 * whole tree.
 */
#include "engine/Rendering/ParticleSystem.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine {

template <class F> void ParticleSystem::ForTree(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
        f(*p);
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) {
        // Playing again while already running does not rewind; after a stop it starts from 0.
        if (!p._playing)
            p._time = 0;
        p._playing = true;
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) { p._playing = false; });
}

void ParticleSystem::Awake() {
    // Starts this system alone, leaving children to their own playOnAwake.
    if (_playOnAwake && !_playing)
        Play(false);
}

void ParticleSystem::Update() {
    if (!_playing)
        return;
    _time += Time::deltaTime();
    if (_time < _duration)
        return;
    if (_loop)
        _time -= _duration;
    else
        _playing = false;
}

} // namespace engine
