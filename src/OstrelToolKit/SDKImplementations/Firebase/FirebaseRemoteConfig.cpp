#include "OstrelToolKit/SDKImplementations/Firebase/FirebaseRemoteConfig.h"

namespace Ostrel {

void FirebaseRemoteConfig::RaiseEventConfigUpdated() {
    RaiseConfigUpdatedOnBus();
}

engine::Task<> FirebaseRemoteConfig::InitAsync() {
    // The fetch would complete this; the task keeps its own share of the source.
    auto source = std::make_shared<engine::TaskCompletionSource<>>();
    _taskCompletionSource = source;
    co_await source->GetTask();
}

} // namespace Ostrel
