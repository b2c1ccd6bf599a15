/*
 * Subscribes to Firebase's init event if Firebase is not yet initialized, and returns a completed
 * task without waiting for that event.
 */
#include "OstrelToolKit/SDKImplementations/Firebase/FirebaseImpressionHandler.h"

#include "OstrelToolKit/SDKImplementations/Firebase/FirebaseInit.h"
#include "engine/Log.h"

namespace Ostrel {

engine::Task<> FirebaseImpressionHandler::InitializeAsync() {
    if (!FirebaseInit::IsInited())
        FirebaseInit::OnInitComplete().Subscribe(&FirebaseImpressionHandler::OnFirebaseInitComplete);
    return engine::Task<>::CompletedTask();
}

void FirebaseImpressionHandler::DebugInitilize() {
    engine::Log::Info("[SDKes] Firebase Analytics Initilize");
}

} // namespace Ostrel
