/*
 * Decides how a timed routine ends, reports errors and may be resumed, and supplies the waits it
 * uses. When a routine finishes, its final awaiter passes control straight to the routine awaiting
 * it, provided that one may still run. CanResume answers this from the stop flag, the owner and
 * the chain of parents.
 */
#include "engine/Routine.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

std::coroutine_handle<>
Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    p.done = true;
    if (Engine::Exists())
        Engine::Instance().NoteRoutineEnded();
    if (p.continuation && (!p.parent || p.parent->CanResume()))
        return p.continuation;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    error = std::current_exception();
    if (continuation)
        return; // the awaiting routine rethrows it
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in routine: ") + e.what());
    } catch (...) {
        Log::Error("Exception in routine: unknown error");
    }
    // Already logged, so a later await of this routine must not throw it again.
    error = nullptr;
}

bool Routine::promise_type::CanResume() const {
    if (stopped && *stopped)
        return false;
    if (ownerAlive && !*ownerAlive)
        return false;
    // A nested routine has to stop with the routines awaiting it, so the question climbs to the
    // outermost one.
    return parent ? parent->CanResume() : true;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_h)
            _h.destroy();
        _h = std::exchange(other._h, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_h)
        _h.destroy();
}

void Routine::Awaiter::await_resume() {
    // The exchange empties the stored error, so it is thrown only once.
    if (child && child.promise().error)
        std::rethrow_exception(std::exchange(child.promise().error, nullptr));
}

Routine::Awaiter::~Awaiter() {
    // The awaiting frame is going away while the child still runs; without unlinking, the child's
    // end would resume a destroyed frame.
    if (child && !child.promise().done) {
        child.promise().continuation = {};
        child.promise().parent = nullptr;
    }
}

bool Coroutine::IsRunning() const {
    auto s = _state.lock();
    return s && !s->stopped && !s->routine.IsDone();
}

PollAwaiter WaitForSeconds(float seconds) {
    double until = Time::timeAsDouble() + seconds;
    // The small tolerance keeps rounding in summed frame times from costing an extra frame.
    return PollAwaiter([until] { return Time::timeAsDouble() >= until - 1e-7; });
}

PollAwaiter WaitForSecondsRealtime(float seconds) {
    double until = Time::unscaledTimeAsDouble() + seconds;
    return PollAwaiter([until] { return Time::unscaledTimeAsDouble() >= until - 1e-7; });
}

PollAwaiter NextFrame() {
    return PollAwaiter(nullptr);
}

PollAwaiter WaitUntil(std::function<bool()> predicate) {
    // Tested once right here, in the caller; an exception from this first test leaves through
    // WaitUntil itself.
    bool now = predicate();
    return PollAwaiter(std::move(predicate), now);
}

PollAwaiter WaitWhile(std::function<bool()> predicate) {
    return WaitUntil([p = std::move(predicate)] { return !p(); });
}

} // namespace engine
