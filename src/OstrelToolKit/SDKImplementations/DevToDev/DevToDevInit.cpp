/*
 * Logs the DevToDev start step and makes no SDK call.
 */
#include "OstrelToolKit/SDKImplementations/DevToDev/DevToDevInit.h"

#include "engine/Log.h"

namespace Ostrel {

void DevToDevInit::DebugInitilize() {
    engine::Log::Info("[SDKes] DevToDevInit Initilize");
}

} // namespace Ostrel
