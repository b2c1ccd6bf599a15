/*
 * Writes one debug log line with the getter class, the exception text and the key, then returns so
 * the getter can give its default.
 */
#include "OstrelToolKit/Runtime/Core/RemoteConfigs/RemoteValueException.h"

#include "OstrelToolKit/Runtime/Core/Utils/OstrelGamesLoger.h"

namespace Ostrel {

void RemoteValueException::Show(const std::string& className, const std::exception& e,
                                const std::string& id) {
    OstrelGamesLoger::DebugLog("[" + className + "] incorrect Id " + e.what() + " id: " + id);
}

} // namespace Ostrel
