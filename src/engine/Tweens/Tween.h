#pragma once
#include <functional>
#include <memory>

#include "engine/Scheduler.h"
#include "engine/Tweens/Ease.h"

namespace engine {

class Object;
namespace detail {
class TweenCore;
void SetTweenEase(TweenCore* t, Ease ease, float overshoot);
void SetTweenLoops(TweenCore* t, int loops, LoopType type);
void SetTweenDelay(TweenCore* t, float seconds);
void SetTweenUnscaled(TweenCore* t, bool unscaled);
void SetTweenAutoKill(TweenCore* t, bool autoKill);
void SetTweenTarget(TweenCore* t, const Object* target);
void SetTweenCallback(TweenCore* t, int which, std::function<void()> callback);
void KillTween(TweenCore* t, bool complete);
void RestartTween(TweenCore* t, bool includeDelay, bool play);
void PlayTween(TweenCore* t, bool play);
bool TweenIsActive(const TweenCore* t);
bool TweenIsPlaying(const TweenCore* t);
bool TweenIsComplete(const TweenCore* t);
float TweenDuration(const TweenCore* t, bool includeLoops);
float TweenElapsed(const TweenCore* t, bool includeLoops);
int TweenCompletedLoops(const TweenCore* t);
Completion TweenCompletion(const TweenCore* t);
} // namespace detail

// What tweens and sequences share: settings that chain, callbacks, control and
// completion to await. An empty handle ignores everything and counts as done.
// Callbacks that throw are logged and the frame goes on.
template <class Self> class TweenControl {
public:
    bool IsValid() const { return static_cast<bool>(_core); }

    Self& SetEase(Ease ease, float overshoot = Eases::DefaultOvershoot) {
        detail::SetTweenEase(_core.get(), ease, overshoot);
        return Me();
    }
    // loops: -1 repeats forever.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        detail::SetTweenLoops(_core.get(), loops, type);
        return Me();
    }
    Self& SetDelay(float seconds) {
        detail::SetTweenDelay(_core.get(), seconds);
        return Me();
    }
    // true: advances on real time, so a time scale of 0 does not stop it.
    Self& SetUpdate(bool unscaledTime) {
        detail::SetTweenUnscaled(_core.get(), unscaledTime);
        return Me();
    }
    // false: stays alive after completing, so it can be restarted.
    Self& SetAutoKill(bool autoKill) {
        detail::SetTweenAutoKill(_core.get(), autoKill);
        return Me();
    }
    // The tween dies, without calling back, once the target is destroyed; Kill by
    // target finds it. Shortcuts set their object as the target.
    Self& SetTarget(const Object* target) {
        detail::SetTweenTarget(_core.get(), target);
        return Me();
    }
    Self& OnUpdate(std::function<void()> callback) { return On(0, std::move(callback)); }
    Self& OnStepComplete(std::function<void()> callback) { return On(1, std::move(callback)); }
    Self& OnComplete(std::function<void()> callback) { return On(2, std::move(callback)); }
    Self& OnKill(std::function<void()> callback) { return On(3, std::move(callback)); }

    // With `complete`, jumps to the end (calling OnComplete) before dying.
    void Kill(bool complete = false) const { detail::KillTween(_core.get(), complete); }
    void Complete() const { detail::KillTween(_core.get(), true); }
    void Restart(bool includeDelay = true) const { detail::RestartTween(_core.get(), includeDelay, true); }
    void Rewind(bool includeDelay = true) const { detail::RestartTween(_core.get(), includeDelay, false); }
    void Pause() const { detail::PlayTween(_core.get(), false); }
    void Play() const { detail::PlayTween(_core.get(), true); }

    bool IsActive() const { return detail::TweenIsActive(_core.get()); }
    bool IsPlaying() const { return detail::TweenIsPlaying(_core.get()); }
    bool IsComplete() const { return detail::TweenIsComplete(_core.get()); }
    float Duration(bool includeLoops = true) const {
        return detail::TweenDuration(_core.get(), includeLoops);
    }
    float Elapsed(bool includeLoops = true) const { return detail::TweenElapsed(_core.get(), includeLoops); }
    int CompletedLoops() const { return detail::TweenCompletedLoops(_core.get()); }

    // Awaitable from routines and tasks; done when the tween completes or dies.
    Completion WaitForCompletion() const { return detail::TweenCompletion(_core.get()); }
    Completion AsyncWaitForCompletion() const { return WaitForCompletion(); }

    const std::shared_ptr<detail::TweenCore>& Core() const { return _core; }

protected:
    TweenControl() = default;
    explicit TweenControl(std::shared_ptr<detail::TweenCore> core) : _core(std::move(core)) {}
    std::shared_ptr<detail::TweenCore> _core;

private:
    Self& Me() { return static_cast<Self&>(*this); }
    Self& On(int which, std::function<void()> callback) {
        detail::SetTweenCallback(_core.get(), which, std::move(callback));
        return Me();
    }
};

class Sequence;

// Handle of one tween (or of a sequence used as a tween).
class Tween : public TweenControl<Tween> {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : TweenControl(std::move(core)) {}
    Tween(const Sequence& sequence);

    // Turns it into a FROM tween: the target jumps to the given value now and
    // tweens back to where it was.
    Tween& From();
};

// Handle of a sequence: a timeline of tweens with its own loops, delay and ease
// (linear unless set). Nested tweens keep their own eases; their delays move
// their place on the timeline.
class Sequence : public TweenControl<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : TweenControl(std::move(core)) {}

    // After everything added so far.
    Sequence& Append(const Tween& tween);
    // At the same time as the last tween or interval added.
    Sequence& Join(const Tween& tween);
    // At `seconds` from the sequence's start.
    Sequence& Insert(float seconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
};

} // namespace engine
