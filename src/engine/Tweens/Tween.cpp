/*
 * Carries out the public tween operations on a core that handles share. The functions in detail
 * accept a null core, as an empty tween has, and then do nothing or return a neutral value.
 * Several setters and controls also ignore a tween nested in a sequence. The Sequence methods
 * choose a start time for each added tween and return the same object for chaining.
 */
#include "engine/Tweens/Tween.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/Tweens/TweenCore.h"

namespace engine {
namespace detail {

void SetTweenEase(TweenCore* t, Ease ease, float overshoot) {
    if (!t)
        return;
    t->ease = ease;
    t->overshoot = overshoot;
}

void SetTweenLoops(TweenCore* t, int loops, LoopType type) {
    // Ignored once the tween has started or sits in a sequence, so loops must be set before
    // either.
    if (!t || t->started || t->parent)
        return;
    // Any negative count is stored as -1, meaning endless, and 0 becomes 1.
    t->loops = loops < 0 ? -1 : std::max(1, loops);
    t->loopType = type;
}

void SetTweenDelay(TweenCore* t, float seconds) {
    if (!t || t->parent || t->started)
        return;
    t->delay = std::max(0.0f, seconds);
}

void SetTweenUnscaled(TweenCore* t, bool unscaled) {
    if (t)
        t->unscaled = unscaled;
}

void SetTweenAutoKill(TweenCore* t, bool autoKill) {
    if (t && !t->parent)
        t->autoKill = autoKill;
}

void SetTweenTarget(TweenCore* t, const Object* target) {
    if (!t)
        return;
    t->target = target;
    // Taken together with the pointer, so that a check for life need not touch an object that may
    // be gone.
    t->targetAlive = target ? target->AliveToken() : nullptr;
}

void SetTweenCallback(TweenCore* t, int which, std::function<void()> callback) {
    if (!t)
        return;
    switch (which) {
    case 0:
        t->onUpdate = std::move(callback);
        break;
    case 1:
        t->onStepComplete = std::move(callback);
        break;
    case 2:
        t->onComplete = std::move(callback);
        break;
    default:
        t->onKill = std::move(callback);
        break;
    }
}

// A tween nested in a sequence is controlled through its sequence only.
void KillTween(TweenCore* t, bool complete) {
    if (t && !t->parent)
        t->Kill(complete);
}

void RestartTween(TweenCore* t, bool includeDelay, bool play) {
    if (t && !t->parent)
        t->Restart(includeDelay, play);
}

void PlayTween(TweenCore* t, bool play) {
    // A complete or inactive tween keeps its flag, so this call cannot set it going again.
    if (t && !t->parent && t->active && !t->complete)
        t->playing = play;
}

bool TweenIsActive(const TweenCore* t) {
    return t && t->active;
}
bool TweenIsPlaying(const TweenCore* t) {
    return t && t->active && t->playing && !t->complete;
}
bool TweenIsComplete(const TweenCore* t) {
    return t && t->complete;
}

float TweenDuration(const TweenCore* t, bool includeLoops) {
    if (!t)
        return 0;
    if (!includeLoops)
        return t->duration;
    return t->IsInfinite() ? INFINITY : t->duration * std::max(1, t->loops);
}

float TweenElapsed(const TweenCore* t, bool includeLoops) {
    if (!t)
        return 0;
    if (includeLoops || t->duration <= 0)
        return static_cast<float>(t->position);
    // The position runs on across loops: at 5 s in a tween of 2 s, two loops are done and 1 s
    // remains as the elapsed part.
    return static_cast<float>(t->position - t->CompletedLoops() * static_cast<double>(t->duration));
}

int TweenCompletedLoops(const TweenCore* t) {
    return t ? t->CompletedLoops() : 0;
}

Completion TweenCompletion(const TweenCore* t) {
    if (t)
        return t->completion;
    // An empty tween counts as finished, so code that waits on it does not wait for ever.
    Completion done;
    done.Complete();
    return done;
}

} // namespace detail

Tween::Tween(const Sequence& sequence) : TweenControl(sequence.Core()) {}

Tween& Tween::From() {
    if (_core && !_core->parent)
        _core->MakeFrom();
    return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
    // The cast relies on a sequence's core being a SequenceCore. Its duration so far is the start
    // time, so the tween follows what is already there.
    if (auto* s = static_cast<detail::SequenceCore*>(_core.get()))
        s->Add(tween.Core(), s->duration);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    // Starts at lastInsertTime rather than at the sequence's end, to run alongside an earlier
    // tween.
    if (auto* s = static_cast<detail::SequenceCore*>(_core.get()))
        s->Add(tween.Core(), s->lastInsertTime);
    return *this;
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
    // A negative time is moved to 0, the start of the sequence.
    if (auto* s = static_cast<detail::SequenceCore*>(_core.get()))
        s->Add(tween.Core(), std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* s = static_cast<detail::SequenceCore*>(_core.get()))
        s->AddInterval(seconds);
    return *this;
}

} // namespace engine
