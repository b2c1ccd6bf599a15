#pragma once
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/Log.h"

namespace app {

// The engine log of a headless session: every line goes to a file in the data folder,
// started afresh each session; warnings and errors are also shown on the console, and
// with `echoAll` every line is. Only a regular file of one name is written: a link, a
// second name of a file (a hard link), a FIFO or a folder in its place is left alone
// and the whole log goes to the console instead.
class EngineLogFile {
public:
    static constexpr const char* FileName = "engine.log";

    EngineLogFile(const std::filesystem::path& dataFolder, bool echoAll, std::FILE* console = stderr);
    // Gives the log back to whoever had it before.
    ~EngineLogFile();
    EngineLogFile(const EngineLogFile&) = delete;
    EngineLogFile& operator=(const EngineLogFile&) = delete;

    const std::filesystem::path& path() const { return _path; }

private:
    void Write(engine::LogLevel level, const std::string& message);

    std::filesystem::path _path;
    int _file = -1;
    bool _echoAll;
    std::FILE* _console;
    engine::Log::Sink _previous;
};

} // namespace app
