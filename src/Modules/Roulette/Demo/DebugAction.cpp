/*
 * Writes the roulette's outcome to the log, so a roulette can be tried without any game behind it.
 */
#include "Modules/Roulette/Demo/DebugAction.h"

#include "engine/Log.h"
#include "engine/NumberFormat.h"

namespace OstrelRoulette {

void DebugAction::OnGetResult(float boost) {
    engine::Log::Info(engine::Format("You get x{0}", boost));
}

void DebugAction::OnDecline() {
    engine::Log::Info("OnDecline");
}

} // namespace OstrelRoulette
