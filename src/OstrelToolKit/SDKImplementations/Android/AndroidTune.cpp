/*
 * Writes one log line for the Android start-up step.
 */
#include "OstrelToolKit/SDKImplementations/Android/AndroidTune.h"

#include "engine/Log.h"

namespace Ostrel {

void AndroidTune::DebugInitilize() {
    engine::Log::Info("[SDKes] AndroidTune initialized");
}

} // namespace Ostrel
