#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/PoolAllocator.h"

namespace engine {

namespace detail {
// Common base of routine and task promises: lets a waker ask whether the
// coroutine it holds may still be resumed (a stopped routine may not).
struct PromiseBase {
    virtual ~PromiseBase() = default;
    virtual bool CanResume() const { return true; }
    // Frames of routines and tasks come from the engine's pool: starting one allocates nothing.
    static void* operator new(std::size_t size) { return AllocateFrame(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { FreeFrame(frame, size); }
};

template <class P> PromiseBase* PromiseOf(std::coroutine_handle<P> h) {
    if constexpr (std::is_base_of_v<PromiseBase, P>)
        return &h.promise();
    else
        return nullptr;
}

// Resumes `h` unless its promise says it was stopped.
void ResumeIfAllowed(std::coroutine_handle<> h, PromiseBase* promise);
} // namespace detail

// One suspended coroutine waiting for a condition polled once per frame.
struct WaitEntry {
    std::coroutine_handle<> handle;
    detail::PromiseBase* promise = nullptr;
    std::function<bool()> ready;
    int frame = 0;
    bool finished = false;
    std::exception_ptr error;
};

// Polls the waits of routines and tasks in the order they began. A wait never
// ends in the frame it began in. Entries come from the engine's pool, so a steady
// loop of waits allocates nothing.
class Scheduler {
public:
    std::shared_ptr<WaitEntry> Add(std::coroutine_handle<> h, detail::PromiseBase* promise,
                                   std::function<bool()> ready);
    void RunDue(int frameCount);
    std::size_t Pending() const { return _entries.size(); }
    void Clear() { _entries.clear(); }

private:
    std::vector<std::shared_ptr<WaitEntry>> _entries;
};

// Suspends until `ready` returns true on a later frame.
class PollAwaiter {
public:
    explicit PollAwaiter(std::function<bool()> ready, bool readyNow = false)
        : _ready(std::move(ready)), _readyNow(readyNow) {}
    PollAwaiter(PollAwaiter&& other) noexcept = default;
    ~PollAwaiter() {
        if (_entry)
            _entry->finished = true;
    }
    bool await_ready() const { return _readyNow; }
    template <class P> void await_suspend(std::coroutine_handle<P> h) { Suspend(h, detail::PromiseOf(h)); }
    void await_resume() const {
        if (_entry && _entry->error)
            std::rethrow_exception(_entry->error);
    }

private:
    void Suspend(std::coroutine_handle<> h, detail::PromiseBase* promise);
    std::function<bool()> _ready;
    bool _readyNow;
    std::shared_ptr<WaitEntry> _entry;
};

// A one-shot signal that coroutines can await; completing it resumes them inline,
// in the order they began to wait. Awaiting one that is already done goes on at once.
class Completion {
    struct State {
        bool done = false;
        struct Waiter {
            std::coroutine_handle<> handle;
            detail::PromiseBase* promise;
            bool cancelled = false;
        };
        // Every tween has one, and a wait on it makes a waiter: both from the engine's pool.
        std::vector<std::shared_ptr<Waiter>, PoolAllocator<std::shared_ptr<Waiter>>> waiters;
    };

public:
    Completion() : _state(std::allocate_shared<State>(PoolAllocator<State>{})) {}
    bool IsDone() const { return _state->done; }
    void Complete();

    class Awaiter {
    public:
        explicit Awaiter(std::shared_ptr<State> s) : _state(std::move(s)) {}
        Awaiter(Awaiter&&) noexcept = default;
        ~Awaiter();
        bool await_ready() const { return _state->done; }
        template <class P> void await_suspend(std::coroutine_handle<P> h) {
            _waiter = std::allocate_shared<State::Waiter>(PoolAllocator<State::Waiter>{},
                                                          State::Waiter{h, detail::PromiseOf(h)});
            _state->waiters.push_back(_waiter);
        }
        void await_resume() const {}

    private:
        std::shared_ptr<State> _state;
        std::shared_ptr<State::Waiter> _waiter;
    };
    Awaiter operator co_await() const { return Awaiter(_state); }

private:
    std::shared_ptr<State> _state;
};

} // namespace engine
