/*
 * Resumes suspended coroutines, either by polling their conditions once a frame or inline when a
 * Completion is signalled. PollAwaiter puts an entry in the scheduler's list, and RunDue later
 * tests it and resumes its coroutine. Both ways ask the promise first whether the coroutine may
 * still run.
 */
#include "engine/Scheduler.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Engine.h"

namespace engine {

namespace detail {
void ResumeIfAllowed(std::coroutine_handle<> h, PromiseBase* promise) {
    if (h && (!promise || promise->CanResume()))
        h.resume();
}
} // namespace detail

std::shared_ptr<WaitEntry> Scheduler::Add(std::coroutine_handle<> h, detail::PromiseBase* promise,
                                          std::function<bool()> ready) {
    auto entry = std::allocate_shared<WaitEntry>(PoolAllocator<WaitEntry>{});
    entry->handle = h;
    entry->promise = promise;
    entry->ready = std::move(ready);
    entry->frame = Engine::Instance().FrameCount();
    _entries.push_back(entry);
    return entry;
}

void Scheduler::RunDue(int frameCount) {
    // Resumed coroutines may add entries while the loop runs; the fixed count leaves those for a
    // later call.
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Entries leave the list only after this loop: the pointer stays good.
        WaitEntry* entry = _entries[i].get();
        // An entry added in frame 10 is skipped by RunDue(10) and first polled by RunDue(11).
        if (entry->finished || entry->frame >= frameCount)
            continue;
        // The entry of a stopped routine stays listed until its awaiter is destroyed and marks it
        // finished.
        if (entry->promise && !entry->promise->CanResume())
            continue;
        bool due = false;
        try {
            due = !entry->ready || entry->ready();
        } catch (...) {
            // A throwing predicate ends the wait; await_resume rethrows the error inside the
            // waiting coroutine.
            entry->error = std::current_exception();
            due = true;
        }
        if (!due)
            continue;
        entry->finished = true;
        entry->handle.resume();
    }
    std::erase_if(_entries, [](const std::shared_ptr<WaitEntry>& e) { return e->finished; });
}

void PollAwaiter::Suspend(std::coroutine_handle<> h, detail::PromiseBase* promise) {
    if (!Engine::Exists())
        throw std::logic_error("a routine or task waited with no engine running");
    _entry = Engine::Instance().GetScheduler().Add(h, promise, std::move(_ready));
}

void Completion::Complete() {
    if (_state->done)
        return;
    _state->done = true;
    // Keep the state alive: a resumed waiter may drop the last owner of this completion.
    auto state = _state;
    // A resumed coroutine destroys its awaiter, which erases from the state's list, so the loop
    // walks a list of its own. Waiters cancelled meanwhile are seen by their flag and skipped.
    auto waiters = std::move(state->waiters);
    state->waiters.clear();
    for (const auto& w : waiters)
        if (!w->cancelled) {
            w->cancelled = true;
            detail::ResumeIfAllowed(w->handle, w->promise);
        }
}

Completion::Awaiter::~Awaiter() {
    // Empty when the await never suspended or the awaiter was moved from.
    if (!_waiter)
        return;
    _waiter->cancelled = true;
    std::erase(_state->waiters, _waiter);
}

} // namespace engine
