#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/Scheduler.h"

namespace engine {

// A timed routine: a coroutine started on a component and stopped with it.
// It starts eagerly, running inside the call that creates it up to its first
// real wait. Awaiting another routine runs it nested; an exception that leaves
// a routine nobody awaits is logged and the frame goes on.
class Routine {
public:
    struct promise_type : detail::PromiseBase {
        std::coroutine_handle<> continuation;
        detail::PromiseBase* parent = nullptr;
        std::shared_ptr<const bool> ownerAlive;
        const bool* stopped = nullptr; // in the handle's state, which owns this frame
        std::exception_ptr error;
        bool done = false;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_never initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        bool CanResume() const override;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _h(std::exchange(other._h, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool IsDone() const { return !_h || _h.promise().done; }

    struct Awaiter {
        std::coroutine_handle<promise_type> child;
        bool await_ready() const { return !child || child.promise().done; }
        template <class P> void await_suspend(std::coroutine_handle<P> h) {
            child.promise().continuation = h;
            child.promise().parent = detail::PromiseOf(h);
        }
        void await_resume();
        ~Awaiter();
    };
    Awaiter operator co_await() const& { return Awaiter{_h}; }

private:
    friend class Component;
    explicit Routine(std::coroutine_handle<promise_type> h) : _h(h) {}
    std::coroutine_handle<promise_type> _h;
};

// Handle of a routine started on a component; stops it by StopCoroutine.
class Coroutine {
public:
    Coroutine() = default;
    bool IsRunning() const;

private:
    friend class Component;
    // One block: the stop flag lives beside the routine whose frame reads it.
    struct State {
        bool stopped = false;
        Routine routine;
    };
    explicit Coroutine(std::shared_ptr<State> s) : _state(std::move(s)) {}
    std::weak_ptr<State> _state;
};

// Waits. All of them give up the frame, even for zero seconds.
PollAwaiter WaitForSeconds(float seconds);
PollAwaiter WaitForSecondsRealtime(float seconds);
PollAwaiter NextFrame();
// Goes on at once when the predicate already holds; otherwise polls once a frame.
// g++ 12 destroys a temporary in a co_await operand twice: a predicate that
// captures anything owning memory (a string, a shared_ptr...) must be a named
// local, `auto ready = [...] {...}; co_await WaitUntil(ready);`.
PollAwaiter WaitUntil(std::function<bool()> predicate);
PollAwaiter WaitWhile(std::function<bool()> predicate);

} // namespace engine
