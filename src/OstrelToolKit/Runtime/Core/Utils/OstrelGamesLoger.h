#pragma once
#include <functional>
#include <string>

namespace Ostrel {

// The toolkit's logger: its messages are discarded, never shown. Tests may look at
// them through a sink.
class OstrelGamesLoger {
public:
    using Sink = std::function<void(bool isError, const std::string& message)>;

    static void DebugLog(const std::string& message);
    static void DebugError(const std::string& message);

    // Tests only; returns the previous sink. An empty sink discards again.
    static Sink SetSink(Sink sink);
};

} // namespace Ostrel
