/*
 * Ties the crash reporting step to Firebase's start: it subscribes to the init event only while
 * Firebase is not yet initialized, and completes at once either way.
 */
#include "OstrelToolKit/SDKImplementations/Firebase/FirebaseCrashlytics.h"

#include "OstrelToolKit/SDKImplementations/Firebase/FirebaseInit.h"
#include "engine/Log.h"

namespace Ostrel {

engine::Task<> FirebaseCrashlytics::InitializeAsync() {
    if (!FirebaseInit::IsInited())
        FirebaseInit::OnInitComplete().Subscribe(&FirebaseCrashlytics::OnFirebaseInitComplete);
    return engine::Task<>::CompletedTask();
}

void FirebaseCrashlytics::DebugInitilize() {
    engine::Log::Info("[SDKes] FirebaseCrashlytics Initilize");
}

} // namespace Ostrel
