/*
 * Puts the module's prefix before a message and logs it as a warning.
 */
#include "Modules/CheatMenu/Utils/CheatMenuLog.h"

#include "engine/Log.h"

namespace CheatMenu::CheatMenuLog {

void Warning(const std::string& message) {
    engine::Log::Warning(Prefix + message);
}

} // namespace CheatMenu::CheatMenuLog
