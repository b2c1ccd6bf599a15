/*
 * Writes an info line to the engine log when its debug start is called.
 */
#include "OstrelToolKit/SDKImplementations/Quorvel/QuorvelInit.h"

#include "engine/Log.h"

namespace Ostrel {

void QuorvelInit::DebugInitilize() {
    engine::Log::Info("[SDKes] Quorvel Initilize");
}

} // namespace Ostrel
