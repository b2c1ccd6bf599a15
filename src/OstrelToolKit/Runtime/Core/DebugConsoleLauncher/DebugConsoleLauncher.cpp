/*
 * Decides when the debug console opens. Launch takes the implementation chosen by the factory and
 * gives it the click handler.
 */
#include "OstrelToolKit/Runtime/Core/DebugConsoleLauncher/DebugConsoleLauncher.h"

#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsNameCreator.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsObserver.h"
#include "OstrelToolKit/Runtime/Core/RemoteConfigs/RemoteConfigValues.h"

namespace Ostrel {

void RemoteConfigImplementation::Start(IDebugConsoleClickHandler* handler) {
    if (RemoteConfigValues::IsDebug()) {
        DebugConsole::Init(handler);
        // Leaving here skips the subscription, so a console opened at once is not opened again by
        // a later update.
        return;
    }
    // Stays for the run; the handler is the run's own DebugConsoleHandler.
    EventsObserver::Instance().Connect(EventsNameCreator::GetName(GameLoopEnum::RemoteConfigUpdated),
                                       [handler](ObservableData*) {
                                           // The payload is ignored and the switch is read afresh,
                                           // so an update that finds it off changes nothing and
                                           // the next one is still checked.
                                           if (RemoteConfigValues::IsDebug())
                                               DebugConsole::Init(handler);
                                       });
}

void EditorImplementation::Start(IDebugConsoleClickHandler* handler) {
    DebugConsole::Init(handler);
}

void DebugConsoleLauncher::Launch(IDebugConsoleClickHandler* handler) {
    ImplementationFactory::CreateImplementation()->Start(handler);
}

} // namespace Ostrel
