/*
 * Holds the advert placement back for a set number of seconds, then moves the state machine on to
 * ShowGadsmeState. Each entry cancels the wait before it and starts a new coroutine, which carries
 * shared flags to tell after the delay whether it still counts.
 */
#include "Scripts/IngameAds/StateMachine/WaitingGadsmeState.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "Scripts/IngameAds/StateMachine/GadsmeStateMachine.h"
#include "Scripts/IngameAds/StateMachine/ShowGadsmeState.h"

WaitingGadsmeState::WaitingGadsmeState(GadsmeStateMachine* stateMachine, int timeToNextShowInSeconds)
    : _stateMachine(stateMachine), _timeToNextShowInSeconds(timeToNextShowInSeconds) {}

void WaitingGadsmeState::Enter() {
    // The old coroutine keeps its own share of the flag, so it still sees the cancel after its
    // source is replaced.
    if (_cancellationTokenSource)
        _cancellationTokenSource->Cancel();
    _cancellationTokenSource = std::make_unique<CancellationTokenSource>();
    (void)WaitAndShow(_timeToNextShowInSeconds, _cancellationTokenSource->Token(),
                      _stateMachine->OwnerAlive());
}

engine::Task<> WaitingGadsmeState::WaitAndShow(int seconds, std::shared_ptr<const bool> cancelled,
                                               std::shared_ptr<const bool> ownerAlive) {
    if (seconds < 0)
        throw std::invalid_argument("The advert cooldown cannot be negative: " + std::to_string(seconds));
    // The product is formed in long long and capped, so 3,000,000 seconds waits 2,147,483,647 ms
    // instead of overflowing an int.
    constexpr long long maxMilliseconds = std::numeric_limits<int>::max();
    const long long milliseconds = static_cast<long long>(seconds) * 1000;
    co_await engine::Delay(static_cast<int>(milliseconds < maxMilliseconds ? milliseconds : maxMilliseconds));
    // The owner may be gone by now: look at nothing of this state before checking.
    if (*cancelled || !*ownerAlive)
        co_return;
    _stateMachine->Enter<ShowGadsmeState>();
}
