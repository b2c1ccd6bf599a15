#include "app/FrontEndRun.h"

#include <cstdio>

#include "app/CommandLine.h"
#include "app/Console.h"
#include "app/UsableDataFolder.h"
#include "engine/Application.h"
#include "engine/DataFiles.h"
#include "engine/Log.h"

namespace app {

// The lock comes before the log, so that a game turned away leaves the running one's
// log alone; a folder that cannot keep the game turns it away before either.
FrontEndRun::FrontEndRun(const CommandLine& cl)
    : _dataFolder(UsableDataFolder(engine::ChosenDataFolder(cl.dataDir))), _lock(_dataFolder),
      _log(_dataFolder, cl.verbose, Console::Err()) {
    if (!_lock.held())
        engine::Log::Warning("The data folder is not locked against a second game: " + _lock.problem());
}

bool ReportFailedWrites() {
    const auto& failed = engine::DataFiles::FailedWrites();
    for (const auto& [name, reason] : failed)
        std::fprintf(Console::Err(), "error: writing %s failed: %s\n", name.c_str(), reason.c_str());
    return !failed.empty();
}

} // namespace app
