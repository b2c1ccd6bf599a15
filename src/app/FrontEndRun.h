#pragma once
#include <filesystem>

#include "app/DataFolderLock.h"
#include "app/EngineLogFile.h"
#include "app/LeaveSignals.h"

namespace app {
struct CommandLine;

// What either front end holds while its game runs: the signals by which the player
// leaves, the data folder locked against a second game, and the engine log in it.
class FrontEndRun {
public:
    // Throws std::runtime_error saying why when there is no data folder, it cannot be
    // made or written, or another game is using it.
    explicit FrontEndRun(const CommandLine& cl);
    FrontEndRun(const FrontEndRun&) = delete;
    FrontEndRun& operator=(const FrontEndRun&) = delete;

    const std::filesystem::path& dataFolder() const { return _dataFolder; }

private:
    LeaveSignals _signals;
    std::filesystem::path _dataFolder;
    DataFolderLock _lock;
    EngineLogFile _log;
};

// Says on the console which files of the data folder did not reach the disk at their
// last write; true when any did not, which fails the run whatever it played. Called
// while the engine still runs, once the game has quit.
bool ReportFailedWrites();

} // namespace app
