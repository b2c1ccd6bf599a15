#include "app/FrontEndRun.h"

#include "app/CommandLine.h"
#include "app/Console.h"
#include "engine/Application.h"
#include "engine/Log.h"

namespace app {

// The lock comes before the log, so that a game turned away leaves the running one's
// log alone.
FrontEndRun::FrontEndRun(const CommandLine& cl)
    : _dataFolder(engine::ChosenDataFolder(cl.dataDir)), _lock(_dataFolder),
      _log(_dataFolder, cl.verbose, Console::Err()) {
    if (!_lock.held())
        engine::Log::Warning("The data folder is not locked against a second game: " + _lock.problem());
}

} // namespace app
