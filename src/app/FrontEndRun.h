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
    // Throws std::runtime_error saying why when there is no data folder or another
    // game is using it.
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

} // namespace app
