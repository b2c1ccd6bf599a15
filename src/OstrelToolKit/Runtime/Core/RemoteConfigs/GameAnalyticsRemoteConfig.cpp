/*
 * Starts a background poll of the analytics service and raises the update event once the service
 * reports its values ready. The poll holds only a weak reference, so it does not keep a replaced
 * source alive.
 */
#include "OstrelToolKit/Runtime/Core/RemoteConfigs/GameAnalyticsRemoteConfig.h"

#include "sdk/Analytics/GameAnalytics.h"

namespace Ostrel {

void GameAnalyticsRemoteConfig::RaiseEventConfigUpdated() {
    RaiseConfigUpdatedOnBus();
}

engine::Task<> GameAnalyticsRemoteConfig::InitAsync() {
    // Each call starts another poll, and so can raise the event once more.
    _isInited = true;
    // Runs on its own; the first check happens inside this call.
    [[maybe_unused]] auto poll = WaitForRemoteValues(weak_from_this());
    return engine::Task<>::CompletedTask();
}

engine::Task<> GameAnalyticsRemoteConfig::WaitForRemoteValues(std::weak_ptr<GameAnalyticsRemoteConfig> self) {
    bool ready = false;
    do {
        // Checked before the delay, so readiness seen at the first check is announced only about
        // 1000 ms later.
        ready = sdk::GameAnalytics::IsRemoteConfigsReady();
        co_await engine::Delay(PollIntervalMs);
        if (self.expired())
            co_return;
    } while (!ready);
    if (auto source = self.lock())
        source->RaiseEventConfigUpdated();
}

} // namespace Ostrel
