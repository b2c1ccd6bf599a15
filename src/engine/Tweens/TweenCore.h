#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/PoolAllocator.h"
#include "engine/Scheduler.h"
#include "engine/Tweens/Ease.h"

namespace engine::detail {

class SequenceCore;

// The state of one tween or sequence. Handles (Tween, Sequence) share it; the
// tween manager advances the ones that are not nested in a sequence.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    virtual ~TweenCore() = default;

    // Settings.
    float duration = 0;
    float delay = 0;
    int loops = 1; // -1: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = Eases::Default;
    float overshoot = Eases::DefaultOvershoot;
    bool unscaled = false;
    bool autoKill = true;
    const Object* target = nullptr;
    std::shared_ptr<const bool> targetAlive; // null: no target to outlive
    std::function<void()> onUpdate, onStepComplete, onComplete, onKill;

    // State.
    bool active = true;
    bool playing = true;
    bool complete = false;
    bool started = false;
    bool delayDone = false;
    double elapsedDelay = 0;
    double position = 0; // along all loops
    SequenceCore* parent = nullptr;
    Completion completion;

    bool IsTargetDead() const { return targetAlive && !*targetAlive; }
    bool IsInfinite() const { return loops < 0; }
    // Length of all loops; a very large number for endless ones.
    double FullDuration() const;
    int CompletedLoops() const;

    // One frame of a tween that is not nested.
    void Update(double dt);
    // Jumps to `newPosition` (along all loops), setting values and calling back.
    void Goto(double newPosition);
    void Kill(bool completeFirst);
    // Ends without a single callback: its target is gone.
    void KillSilently();
    void Restart(bool includeDelay, bool play);
    // Back to the start values without calling back (a sequence going backwards).
    void GotoStart();
    // Swaps the ends: jumps to the end value now and tweens back to the current one.
    virtual void MakeFrom() {}
    // Lets go of everything the callbacks hold (a dead tween keeps nothing alive).
    virtual void ReleaseCallbacks();

protected:
    // Takes the start values, the first time the tween plays.
    virtual void Startup() {}
    // Puts the values at `inLoop` seconds into loop number `loop`.
    virtual void Apply(int loop, double inLoop) = 0;
    // Back to the values at the very start (a restart or rewind).
    virtual void ApplyStart() { Apply(0, 0); }
    virtual void OnKilled(bool silently) { (void)silently; }

    void Call(const std::function<void()>& callback, const char* what);
};

// A tween of one value of type T through a getter and a setter.
template <class T> class TweenerCore : public TweenCore {
public:
    using Evaluator = std::function<T(const T& start, const T& end, float easedTime)>;

    std::function<T()> getter;
    // By value, as the shortcuts take it: a setter handed in is moved, never wrapped.
    std::function<void(T)> setter;
    T start{};
    T end{};
    bool isFrom = false;
    // Computes the value; plain interpolation when empty.
    Evaluator evaluate;
    // Runs once the start value is known (shortest-way rotations, shake paths).
    std::function<void(TweenerCore&)> onStartup;

    void MakeFrom() override;
    void ReleaseCallbacks() override {
        TweenCore::ReleaseCallbacks();
        getter = nullptr;
        setter = nullptr;
        evaluate = nullptr;
        onStartup = nullptr;
    }

protected:
    void Startup() override;
    void Apply(int loop, double inLoop) override;
};

// A timeline of nested tweens; it has loops, a delay and an ease of its own.
class SequenceCore : public TweenCore {
public:
    struct Item {
        std::shared_ptr<TweenCore> tween;
        double start = 0;
        double length = 0;
    };

    SequenceCore() { ease = Ease::Linear; }
    void ReleaseCallbacks() override;
    bool Add(const std::shared_ptr<TweenCore>& tween, double at);
    void AddInterval(double seconds);

    std::vector<Item> items;
    double lastInsertTime = 0;

protected:
    void Apply(int loop, double inLoop) override;
    void ApplyStart() override;
    void OnKilled(bool silently) override;

private:
    double EffectiveTime(int loop, double inLoop) const;
    double EasedTime(double time) const;
    void MoveChildren(double from, double to);
    int _prevLoop = 0;
    double _prevTime = 0;
};

// Hands a new tween to the running engine's tween manager.
void RegisterTween(std::shared_ptr<TweenCore> tween);

// A tween of `T` made and registered; the caller may still adjust it this frame.
// `Core` may be a TweenerCore<T> that keeps more state of its own (a shake's path).
template <class T, class Core = TweenerCore<T>>
std::shared_ptr<Core> NewTweener(std::function<T()> getter, std::function<void(T)> setter, const T& end,
                                 float duration, const Object* target) {
    auto core = std::allocate_shared<Core>(PoolAllocator<Core>{});
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    core->end = end;
    core->duration = duration > 0 ? duration : 0;
    if (target) {
        core->target = target;
        core->targetAlive = target->AliveToken();
    }
    RegisterTween(core);
    return core;
}

// Interpolation that may leave [start, end] (back eases overshoot).
float LerpValue(float a, float b, float t);
Vector2 LerpValue(const Vector2& a, const Vector2& b, float t);
Vector3 LerpValue(const Vector3& a, const Vector3& b, float t);
Color LerpValue(const Color& a, const Color& b, float t);

template <class T> void TweenerCore<T>::Startup() {
    if (!isFrom && getter)
        start = getter();
    if (onStartup)
        onStartup(*this);
}

template <class T> void TweenerCore<T>::MakeFrom() {
    if (started || isFrom || !getter || !setter)
        return;
    isFrom = true;
    T current = getter();
    start = end;
    end = current;
    if (!IsTargetDead())
        setter(start);
}

template <class T> void TweenerCore<T>::Apply(int loop, double inLoop) {
    if (IsTargetDead() || !setter)
        return;
    double t = duration > 0 ? inLoop / duration : 1.0;
    if (loopType == LoopType::Yoyo && loop % 2 == 1)
        t = 1.0 - t;
    float eased = Eases::Evaluate(ease, static_cast<float>(t), overshoot);
    setter(evaluate ? evaluate(start, end, eased) : LerpValue(start, end, eased));
}

} // namespace engine::detail
