/*
 * Runs coroutines as tasks whose result or error is kept in the coroutine frame until the owner
 * reads it. A Task owns its frame; awaiting it links the waiting coroutine into the promise, and
 * the final awaiter resumes that coroutine. A Task dropped early gives its frame to the engine,
 * and the frame then frees itself at its end. TaskCompletionSource wraps a Completion in such a
 * task, so outside code can decide when it finishes and with what.
 */
#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/Scheduler.h"

namespace engine {

namespace detail {
struct TaskPromiseCore : PromiseBase {
    // The coroutine to resume at the end, with its promise beside it so that a stopped one can be
    // left alone.
    std::coroutine_handle<> continuation;
    PromiseBase* continuationPromise = nullptr;
    std::exception_ptr error;
    bool done = false;
    // Set once the owning Task is gone; from then on the frame is responsible for freeing itself.
    bool detached = false;
    // Set when Result or an await has looked at the outcome; it keeps a handled error out of the
    // log.
    bool observed = false;
    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }
};

void LogUnobservedTaskError(std::exception_ptr error);
// A task dropped before it finished runs on; the engine frees it at shutdown if it never does.
void AdoptDetachedTask(std::coroutine_handle<> h, TaskPromiseCore* promise);
void ForgetDetachedTask(std::coroutine_handle<> h);

// Leaves the frame suspended at its end, so the result can still be read, unless the task is
// detached.
template <class Promise> struct TaskFinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> h) noexcept {
        auto& p = h.promise();
        p.done = true;
        if (p.continuation) {
            if (!p.continuationPromise || p.continuationPromise->CanResume())
                return p.continuation;
            // The waiting coroutine was stopped, so control goes back to whoever resumed this
            // task.
            return std::noop_coroutine();
        }
        if (p.detached) {
            if (p.error && !p.observed)
                LogUnobservedTaskError(p.error);
            // Must come before the destroy, so that the engine lets go of the handle while it is
            // still valid.
            ForgetDetachedTask(h);
            h.destroy();
        }
        return std::noop_coroutine();
    }
    void await_resume() noexcept {}
};

template <class T> struct TaskPromise : TaskPromiseCore {
    std::optional<T> value;
    template <class U> void return_value(U&& v) { value.emplace(std::forward<U>(v)); }
};

template <> struct TaskPromise<void> : TaskPromiseCore {
    void return_void() {}
};
} // namespace detail

// Asynchronous work on the main thread. Starts eagerly; awaiting a finished task
// goes on at once; an awaiter receives the task's exception. A failed task whose
// error nobody observed is written to the error log.
template <class T = void> class [[nodiscard]] Task {
public:
    struct promise_type : detail::TaskPromise<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        detail::TaskFinalAwaiter<promise_type> final_suspend() noexcept { return {}; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept : _h(std::exchange(other._h, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            // The task held until now is freed or detached first; otherwise its handle would be
            // lost.
            Release();
            _h = std::exchange(other._h, {});
        }
        return *this;
    }
    ~Task() { Release(); }

    bool IsValid() const { return static_cast<bool>(_h); }
    // False for an empty task as well, so the two checks below are false for it too.
    bool IsCompleted() const { return _h && _h.promise().done; }
    bool IsFaulted() const { return IsCompleted() && _h.promise().error; }
    bool IsCompletedSuccessfully() const { return IsCompleted() && !_h.promise().error; }

    // The result of a finished task; rethrows its error. Throws if still running.
    decltype(auto) Result() {
        // An empty task also ends up here, since it never counts as completed.
        if (!IsCompleted())
            throw std::logic_error("Task::Result on a task that has not finished");
        auto& p = _h.promise();
        p.observed = true;
        if (p.error)
            std::rethrow_exception(p.error);
        if constexpr (!std::is_void_v<T>)
            return *p.value;
    }

    struct Awaiter {
        Handle child;
        // An empty task counts as ready, so await_resume can throw at once instead of waiting for
        // an end that never comes.
        bool await_ready() const { return !child || child.promise().done; }
        template <class P> void await_suspend(std::coroutine_handle<P> h) {
            // There is room for one waiting coroutine; a second await of the same unfinished task
            // would replace the first.
            child.promise().continuation = h;
            child.promise().continuationPromise = detail::PromiseOf(h);
        }
        T await_resume() {
            if (!child)
                throw std::logic_error("awaited an empty task");
            auto& p = child.promise();
            p.observed = true;
            if (p.error)
                std::rethrow_exception(p.error);
            if constexpr (!std::is_void_v<T>)
                return std::move(*p.value);
        }
        ~Awaiter() {
            // If the waiting frame is destroyed first, the child must forget it, or its end would
            // resume freed memory.
            if (child && !child.promise().done) {
                child.promise().continuation = {};
                child.promise().continuationPromise = nullptr;
            }
        }
    };
    // The awaiter only borrows the handle, so the Task has to outlive the wait.
    Awaiter operator co_await() const& { return Awaiter{_h}; }

    // A task that has already finished with `value`.
    template <class U = T> static Task FromResult(U value) { co_return value; }
    static Task CompletedTask() { co_return; }

private:
    explicit Task(Handle h) : _h(h) {}
    // Lets go of the frame: a finished one is destroyed here, a running one goes on without an
    // owner.
    void Release() {
        if (!_h)
            return;
        auto& p = _h.promise();
        if (p.done) {
            if (p.error && !p.observed)
                detail::LogUnobservedTaskError(p.error);
            _h.destroy();
        } else {
            // Set before the handover, so that the final awaiter knows it must free the frame.
            p.detached = true;
            detail::AdoptDetachedTask(_h, &p);
        }
        _h = {};
    }
    Handle _h;
};

// Waits `milliseconds` of unscaled time; zero or less goes on at once.
PollAwaiter Delay(int milliseconds);
// Gives up the rest of this frame.
PollAwaiter Yield();

// Completes a task from the outside, as a callback-based service does.
template <class T = void> class TaskCompletionSource {
    struct State {
        Completion completion;
        // An optional cannot hold void, so a bool stands in for the missing value.
        std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
        std::exception_ptr error;
    };

public:
    TaskCompletionSource() : _state(std::make_shared<State>()) {}

    // Each call starts a separate task on the shared state, so several callers can wait for the
    // same result.
    Task<T> GetTask() const { return Await(_state); }
    bool IsCompleted() const { return _state->completion.IsDone(); }

    template <class U = T> bool TrySetResult(U value) {
        if (IsCompleted())
            return false;
        // Stored before Complete, which resumes the waiting tasks inline; they read the value
        // right away.
        _state->value.emplace(std::move(value));
        _state->completion.Complete();
        return true;
    }
    bool TrySetResult() requires std::is_void_v<T> {
        if (IsCompleted())
            return false;
        _state->value.emplace(true);
        _state->completion.Complete();
        return true;
    }
    bool TrySetException(std::exception_ptr error) {
        // The first outcome wins: after a result has been set, an exception is turned down with
        // false, and the other way round.
        if (IsCompleted())
            return false;
        _state->error = std::move(error);
        _state->completion.Complete();
        return true;
    }

private:
    // The state is taken by value, so the frame keeps it alive even if the source is destroyed
    // during the wait.
    static Task<T> Await(std::shared_ptr<State> state) {
        co_await state->completion;
        if (state->error)
            std::rethrow_exception(state->error);
        if constexpr (!std::is_void_v<T>)
            co_return *state->value;
    }
    std::shared_ptr<State> _state;
};

} // namespace engine
