/*
 * Gives the sources one shared way to raise the update event on the bus, with an empty payload
 * built for each call.
 */
#include "OstrelToolKit/Runtime/Core/RemoteConfigs/IRemoteConfig.h"

#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsNameCreator.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsObserver.h"

namespace Ostrel {

void IRemoteConfig::RaiseConfigUpdatedOnBus() {
    EventsObserver::Instance().RaiseEvent(EventsNameCreator::GetName(GameLoopEnum::RemoteConfigUpdated),
                                          ObservableData{});
}

} // namespace Ostrel
