/*
 * Decides which source answers a lookup, and starts the sources. The getters come from the factory
 * in the constructor; the IRemoteConfig objects tell whether a source is initialised, and can be
 * swapped later through SetImplementationAndInitAsync. A lookup first needs an initialised main
 * source, then UseABSource picks the main or the A/B getter for that key. The update event on the
 * bus leads back to SetAbTestingId, which re-reads the toolkit's values and passes the test group
 * to analytics.
 */
#include "OstrelToolKit/Runtime/Core/RemoteConfigs/RemoteConfigManager.h"

#include "OstrelToolKit/Runtime/Core/Analytics/DesignEvent.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsNameCreator.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsObserver.h"
#include "OstrelToolKit/Runtime/Core/RemoteConfigs/RemoteConfigValues.h"
#include "engine/Log.h"

namespace Ostrel {
namespace {
std::string UpdatedEvent() {
    return EventsNameCreator::GetName(GameLoopEnum::RemoteConfigUpdated);
}
} // namespace

RemoteConfigManager::RemoteConfigManager(std::shared_ptr<IRemoteConfig> implementation,
                                         std::shared_ptr<IRemoteConfig> implementationForABTesting,
                                         std::shared_ptr<IRemoteConfigFactory> RemoteConfigFactory)
    : _implementation(std::move(implementation)),
      _abTestingImplementation(std::move(implementationForABTesting)) {
    // Subscribed before the sources start, so an update raised during InitAsync already finds its
    // handler.
    EventsObserver::Instance().SubscribeToEvent<&RemoteConfigManager::SetAbTestingId>(UpdatedEvent(), this);
    if (_implementation) [[maybe_unused]]
        auto started = _implementation->InitAsync();
    if (_abTestingImplementation) [[maybe_unused]]
        auto started = _abTestingImplementation->InitAsync();
    _intValueImplementation = RemoteConfigFactory->CreateGetIntValue();
    _floatValueImplementation = RemoteConfigFactory->CreateGetFloatValue();
    _stringValueImplementation = RemoteConfigFactory->CreateGetStringValue();
    _boolValueImplementation = RemoteConfigFactory->CreateGetBoolValue();
    _intValueImplementationForABTesting = RemoteConfigFactory->CreateGetIntValueForABTesting();
    _floatValueImplementationForABTesting = RemoteConfigFactory->CreateGetFloatValueForABTesting();
    _stringValueImplementationForABTesting = RemoteConfigFactory->CreateGetStringValueForABTesting();
    _boolValueImplementationForABTesting = RemoteConfigFactory->CreateGetBoolValueForABTesting();
}

RemoteConfigManager::~RemoteConfigManager() {
    // The bus was given this object's address, which must be withdrawn before the object dies.
    // Current() may be null, and then there is nothing to withdraw from.
    if (auto* bus = EventsObserver::Current())
        bus->UnsubscribeFromEvent<&RemoteConfigManager::SetAbTestingId>(UpdatedEvent(), this);
}

engine::Task<>
RemoteConfigManager::SetImplementationAndInitAsync(std::shared_ptr<IRemoteConfig> remoteConfig,
                                                   std::shared_ptr<IRemoteConfig> remoteConfigForABTesting) {
    // Only the sources change; the getters made in the constructor stay in use.
    _implementation = remoteConfig;
    _abTestingImplementation = remoteConfigForABTesting;
    try {
        co_await remoteConfig->InitAsync();
        co_await remoteConfigForABTesting->InitAsync();
    } catch (const std::exception& e) {
        // Nobody awaits this start: say what stopped it rather than lose it.
        engine::Log::Error(std::string("[RemoteConfigManager] Remote configuration start stopped: ") +
                           e.what());
        // The new sources stay in place, but RemoteConfigInited is not raised.
        co_return;
    }
    RemoteConfigValues::Init();
    EventsObserver::Instance().RaiseEvent(EventsNameCreator::GetName(GameLoopEnum::RemoteConfigInited),
                                          ObservableData{});
}

bool RemoteConfigManager::IsRemoteInitialized() const {
    return _implementation && _implementation->IsInitialized();
}

bool RemoteConfigManager::UseABSource(const std::string& id) {
    if (!_abTestingImplementation || !_abTestingImplementation->IsInitialized())
        return false;
    // For id "inters_cd" this reads "inters_cd_IsAB" through the main getter; a missing switch
    // gives false and keeps the key on the main source. TryGetValue has already checked that the
    // main source is initialised.
    return _boolValueImplementation->TryGetValue(ABKey(id), false);
}

// The returned reference stays valid when more keys are added, because std::map does not move its
// nodes.
const std::string& RemoteConfigManager::ABKey(const std::string& id) {
    auto it = _abKeys.find(id);
    if (it == _abKeys.end())
        it = _abKeys.emplace(id, id + ABSuffix).first;
    return it->second;
}

void RemoteConfigManager::SetAbTestingId(ObservableData*) {
    RemoteConfigValues::Init();
    DesignEvent::SetABTestingGroup(RemoteConfigValues::ab_testing());
}

} // namespace Ostrel
