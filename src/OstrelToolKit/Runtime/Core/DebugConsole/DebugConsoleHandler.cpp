/*
 * Provides the engine-held handler and opens the console through the launcher, passing itself as
 * the target of the button presses.
 */
#include "OstrelToolKit/Runtime/Core/DebugConsole/DebugConsoleHandler.h"

#include "OstrelToolKit/Runtime/Core/DebugConsoleLauncher/DebugConsoleLauncher.h"
#include "engine/Engine.h"

namespace Ostrel {

DebugConsoleHandler& DebugConsoleHandler::Instance() {
    return engine::Engine::Instance().System<DebugConsoleHandler>();
}

void DebugConsoleHandler::Init() {
    DebugConsoleLauncher::Launch(this);
}

} // namespace Ostrel
