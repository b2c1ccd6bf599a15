/*
 * Logs the Firebase start step and owns the event other steps subscribe to.
 */
#include "OstrelToolKit/SDKImplementations/Firebase/FirebaseInit.h"

#include "engine/Log.h"

namespace Ostrel {

void FirebaseInit::DebugInitilize() {
    engine::Log::Info("[SDKes] FirebaseApp Initilize");
}

engine::Event<>& FirebaseInit::OnInitComplete() {
    // Built on first use, so an early subscriber in another source file gets a constructed event.
    static engine::Event<> event;
    return event;
}

} // namespace Ostrel
