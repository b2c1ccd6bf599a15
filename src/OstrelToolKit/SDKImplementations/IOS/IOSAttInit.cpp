/*
 * Writes one debug line when the debug start of the iPhone consent step is called.
 */
#include "OstrelToolKit/SDKImplementations/IOS/IOSAttInit.h"

#include "OstrelToolKit/Runtime/Core/Utils/OstrelGamesLoger.h"

namespace Ostrel {

void IOSAttInit::DebugInitilize() {
    OstrelGamesLoger::DebugLog("[SDKes] IOS ATT Initilize");
}

} // namespace Ostrel
