/*
 * Logs task errors nobody observed, hands dropped tasks to the engine, and supplies the waits that
 * tasks use.
 */
#include "engine/Task.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {
namespace detail {

void LogUnobservedTaskError(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error(std::string("Unhandled exception in task: ") + e.what());
    } catch (...) {
        Log::Error("Unhandled exception in task: unknown error");
    }
}

void AdoptDetachedTask(std::coroutine_handle<> h, TaskPromiseCore*) {
    if (Engine::Exists())
        Engine::Instance().AdoptDetached(h);
    else
        h.destroy(); // nothing could ever resume it
}

void ForgetDetachedTask(std::coroutine_handle<> h) {
    if (Engine::Exists())
        Engine::Instance().ForgetDetached(h);
}

} // namespace detail

PollAwaiter Delay(int milliseconds) {
    // Ready from the start, so the coroutine does not suspend at all.
    if (milliseconds <= 0)
        return PollAwaiter(nullptr, true);
    // Dividing by 1000.0 keeps the fraction: 250 gives 0.25 seconds, where integer division would
    // give 0.
    double until = Time::unscaledTimeAsDouble() + milliseconds / 1000.0;
    return PollAwaiter([until] { return Time::unscaledTimeAsDouble() >= until - 1e-7; });
}

PollAwaiter Yield() {
    // With no predicate the entry is due at the first poll on a later frame.
    return PollAwaiter(nullptr);
}

} // namespace engine
