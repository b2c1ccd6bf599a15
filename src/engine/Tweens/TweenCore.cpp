/*
 * Moves tweens along their time, from first play to death, and nests them in sequences. Update
 * spends the delay, then Goto takes one position along all loops, reads the start values on first
 * use, sets the values through Apply and calls back. A sequence's Apply turns its own step into
 * MoveChildren, which drives nested tweens through the same Goto. Callbacks may kill or restart
 * the tween, so `active` is checked again after them.
 */
#include "engine/Tweens/TweenCore.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace engine::detail {
namespace {
constexpr double kEpsilon = 1e-6;
constexpr double kForever = 1e18;
} // namespace

double TweenCore::FullDuration() const {
    if (duration <= 0)
        return 0;
    if (IsInfinite())
        return kForever;
    return static_cast<double>(duration) * std::max(1, loops);
}

// Position 5 with 2-second loops gives 2. A zero-length tween has no position to divide, so its
// `complete` flag decides.
int TweenCore::CompletedLoops() const {
    int count = std::max(1, loops);
    if (duration <= 0)
        return complete ? count : 0;
    if (!IsInfinite() && position >= FullDuration())
        return count;
    return static_cast<int>(std::floor(position / duration));
}

void TweenCore::Call(const std::function<void()>& callback, const char* what) {
    if (!callback)
        return;
    // Caught here so that a throwing callback cannot skip the steps after it, such as finishing
    // the completion.
    try {
        callback();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in tween ") + what + ": " + e.what());
    } catch (...) {
        Log::Error(std::string("Exception in tween ") + what);
    }
}

void TweenCore::Update(double dt) {
    if (!active || !playing)
        return;
    if (IsTargetDead()) {
        KillSilently();
        return;
    }
    if (!delayDone) {
        elapsedDelay += dt;
        if (elapsedDelay < delay - kEpsilon)
            return;
        // Time beyond the delay is kept: with a delay of 0.5, going from 0.45 to 0.55 moves the
        // tween by 0.05.
        dt = std::max(0.0, elapsedDelay - delay);
        delayDone = true;
    }
    Goto(position + dt);
}

void TweenCore::Goto(double newPosition) {
    auto self = shared_from_this(); // a callback may drop every handle
    const double full = FullDuration();
    // A zero-length tween finishes at once, even an endless one, which keeps the divisions by
    // duration below from seeing 0.
    const bool finishing = duration <= 0 || (!IsInfinite() && newPosition >= full - kEpsilon);
    newPosition = finishing ? full : std::max(0.0, newPosition);
    if (IsTargetDead()) {
        // Gone with its target (inside a sequence): no values, no callbacks.
        position = newPosition;
        complete = finishing;
        return;
    }
    if (!finishing)
        complete = false;
    if (!started) {
        started = true;
        Startup();
    }
    const int before = CompletedLoops();
    position = newPosition;

    int loop = 0;
    double inLoop = duration;
    if (finishing) {
        // The end is the last loop at full length: three 2-second loops at 6 give loop 2 at 2, not
        // the start of a loop 3.
        loop = IsInfinite() ? 0 : std::max(1, loops) - 1;
    } else {
        loop = static_cast<int>(std::floor(position / duration));
        inLoop = position - loop * static_cast<double>(duration);
    }
    Apply(loop, inLoop);
    if (!active)
        return;
    Call(onUpdate, "OnUpdate");
    const int after = finishing ? std::max(1, loops) : CompletedLoops();
    // One long frame can pass several loops: from 1 to 5 with 2-second loops this calls twice.
    // Moving backwards calls nothing.
    for (int i = before; i < after && active; ++i)
        Call(onStepComplete, "OnStepComplete");
    if (finishing && !complete && active) {
        complete = true;
        if (!parent)
            playing = false;
        Call(onComplete, "OnComplete");
        completion.Complete();
        // An awaiter or the callback may have restarted or killed it meanwhile.
        if (complete && active && autoKill && !parent)
            Kill(false);
    }
}

void TweenCore::GotoStart() {
    if (!started)
        return;
    position = 0;
    complete = false;
    ApplyStart();
}

void TweenCore::Kill(bool completeFirst) {
    if (!active)
        return;
    if (IsTargetDead()) {
        KillSilently();
        return;
    }
    auto self = shared_from_this();
    // An endless tween has no end to jump to, so it dies where it is.
    if (completeFirst && !complete && !IsInfinite()) {
        Goto(FullDuration());
        // Goto may already have killed it through autoKill; going on would call OnKill twice.
        if (!active)
            return;
    }
    // Cleared before the callback, so a Kill from inside OnKill returns at once.
    active = false;
    playing = false;
    OnKilled(false);
    Call(onKill, "OnKill");
    completion.Complete();
}

void TweenCore::ReleaseCallbacks() {
    onUpdate = nullptr;
    onStepComplete = nullptr;
    onComplete = nullptr;
    onKill = nullptr;
}

void TweenCore::KillSilently() {
    if (!active)
        return;
    auto self = shared_from_this();
    active = false;
    playing = false;
    OnKilled(true);
    completion.Complete();
}

void TweenCore::Restart(bool includeDelay, bool play) {
    if (!active)
        return;
    if (started && !IsTargetDead())
        ApplyStart();
    position = 0;
    complete = false;
    playing = play;
    if (includeDelay) {
        delayDone = false;
        elapsedDelay = 0;
    }
    // A finished completion gives way to a fresh one, so new waiters wait for the next end; an
    // unfinished one stays for those already waiting.
    if (completion.IsDone())
        completion = Completion();
}

// Refuses itself, dead tweens and those already nested. At 1 with a delay of 0.5 and two 2-second
// loops, a tween starts at 1.5, has length 4 and stretches the sequence to at least 5.5.
bool SequenceCore::Add(const std::shared_ptr<TweenCore>& tween, double at) {
    if (!tween || tween.get() == this || tween->parent || !tween->active)
        return false;
    // A nested tween's delay becomes part of its place on the timeline.
    at += tween->delay;
    tween->delay = 0;
    tween->elapsedDelay = 0;
    tween->delayDone = true;
    // An endless child would leave the sequence without a usable length, so it plays once.
    if (tween->loops < 0)
        tween->loops = 1;
    tween->autoKill = false;
    tween->playing = true;
    tween->parent = this;
    double length = static_cast<double>(tween->duration) * std::max(1, tween->loops);
    items.push_back({tween, at, length});
    lastInsertTime = at;
    duration = static_cast<float>(std::max(static_cast<double>(duration), at + length));
    return true;
}

void SequenceCore::AddInterval(double seconds) {
    lastInsertTime = duration;
    duration = static_cast<float>(duration + std::max(0.0, seconds));
}

// Odd yoyo loops run backwards: 1 second into loop 1 of a 4-second sequence is time 3.
double SequenceCore::EffectiveTime(int loop, double inLoop) const {
    return loopType == LoopType::Yoyo && loop % 2 == 1 ? duration - inLoop : inLoop;
}

// The ease bends the whole timeline. Its result may leave the sequence's range; MoveChildren
// clamps the time for each child.
double SequenceCore::EasedTime(double time) const {
    if (duration <= 0 || ease == Ease::Linear)
        return time;
    return duration * Eases::Evaluate(ease, static_cast<float>(time / duration), overshoot);
}

void SequenceCore::Apply(int loop, double inLoop) {
    const double now = EffectiveTime(loop, inLoop);
    if (loop == _prevLoop) {
        MoveChildren(_prevTime, now);
    } else {
        // Finish the loop we were in, jump to where the new one begins, go on.
        const bool yoyo = loopType == LoopType::Yoyo;
        const double endPrev = yoyo && _prevLoop % 2 == 1 ? 0.0 : duration;
        // With 2-second loops, going from 1.9 to 0.1 in the next loop moves 1.9 to 2, 2 to 0, then
        // 0 to 0.1. Yoyo turns round at 2 and needs no jump.
        const double startNew = yoyo && loop % 2 == 1 ? static_cast<double>(duration) : 0.0;
        MoveChildren(_prevTime, endPrev);
        if (startNew != endPrev)
            MoveChildren(endPrev, startNew);
        MoveChildren(startNew, now);
    }
    _prevLoop = loop;
    _prevTime = now;
}

// Goes straight back, where Apply(0, 0) from a later loop would first play that loop to its end.
void SequenceCore::ApplyStart() {
    MoveChildren(_prevTime, 0);
    _prevLoop = 0;
    _prevTime = 0;
}

void SequenceCore::MoveChildren(double from, double to) {
    const double a = EasedTime(from);
    const double b = EasedTime(to);
    // Copies: a callback may append to this sequence.
    const std::vector<Item> list = items;
    if (b >= a) {
        for (const Item& item : list) {
            if (!active)
                return;
            const double end = item.start + item.length;
            // Skips children not yet reached and those already finished; one that ended earlier
            // but never completed still gets its end.
            if (item.start > b + kEpsilon || (end <= a && item.tween->complete))
                continue;
            item.tween->Goto(std::clamp(b - item.start, 0.0, item.length));
        }
        return;
    }
    // Reverse order, so where children set the same value, the one added first has the last word.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (!active)
            return;
        const Item& item = *it;
        const double end = item.start + item.length;
        // Going from 5 back to 3, a child at 0 to 2 keeps its end values, while one at 2.5 to 4
        // goes to 0.5.
        if (!item.tween->started || item.start > a + kEpsilon || end < b - kEpsilon)
            continue;
        double local = std::clamp(b - item.start, 0.0, item.length);
        if (local <= 0)
            item.tween->GotoStart();
        else
            item.tween->Goto(local);
    }
}

// The manager drops nested tweens from its list without releasing them, so their callbacks are let
// go here.
void SequenceCore::ReleaseCallbacks() {
    TweenCore::ReleaseCallbacks();
    for (const Item& item : items)
        item.tween->ReleaseCallbacks();
}

void SequenceCore::OnKilled(bool silently) {
    for (const Item& item : std::vector<Item>(items)) {
        if (silently)
            item.tween->KillSilently();
        else
            item.tween->Kill(false);
    }
}

// `t` is not clamped: 10 to 20 at 1.1 gives 21.
float LerpValue(float a, float b, float t) {
    return a + (b - a) * t;
}
Vector2 LerpValue(const Vector2& a, const Vector2& b, float t) {
    return a + (b - a) * t;
}
Vector3 LerpValue(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * t;
}
Color LerpValue(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

} // namespace engine::detail
