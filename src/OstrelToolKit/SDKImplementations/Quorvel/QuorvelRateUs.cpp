/*
 * Logs its own construction, so the debug log shows when this rating adapter is created.
 */
#include "OstrelToolKit/SDKImplementations/Quorvel/QuorvelRateUs.h"

#include "OstrelToolKit/Runtime/Core/Utils/OstrelGamesLoger.h"

namespace Ostrel {

QuorvelRateUs::QuorvelRateUs() {
    OstrelGamesLoger::DebugLog("[Quorvel] QuorvelRateUs created");
}

} // namespace Ostrel
