/*
 * Passes each message, with a flag telling errors from plain logs, to one process-wide sink, and
 * drops it while that sink is empty, as it is until SetSink installs one.
 */
#include "OstrelToolKit/Runtime/Core/Utils/OstrelGamesLoger.h"

#include <utility>

namespace Ostrel {
namespace {
OstrelGamesLoger::Sink& CurrentSink() {
    static OstrelGamesLoger::Sink sink;
    return sink;
}
} // namespace

void OstrelGamesLoger::DebugLog(const std::string& message) {
    if (auto& sink = CurrentSink())
        sink(false, message);
}

void OstrelGamesLoger::DebugError(const std::string& message) {
    if (auto& sink = CurrentSink())
        sink(true, message);
}

OstrelGamesLoger::Sink OstrelGamesLoger::SetSink(Sink sink) {
    return std::exchange(CurrentSink(), std::move(sink));
}

} // namespace Ostrel
