/*
 * Installs itself as the engine log's sink for its lifetime, writing each message to a file and
 * echoing some or all of them on the console.
 */
#include "app/EngineLogFile.h"

#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "engine/AtomicFile.h"

namespace app {

EngineLogFile::EngineLogFile(const std::filesystem::path& dataFolder, bool echoAll, std::FILE* console)
    : _path(dataFolder / FileName), _echoAll(echoAll), _console(console) {
    // A failure here does not throw; without the folder the open below fails, and its handler
    // reports that.
    std::error_code ec;
    std::filesystem::create_directories(dataFolder, ec);
    try {
        _file = engine::OpenRegularFileToWrite(_path, false);
    } catch (const std::runtime_error& e) {
        // Nothing may be lost: the whole log goes to the console instead.
        _echoAll = true;
        std::fprintf(_console, "warning: %s; the engine log follows here\n", e.what());
    }
    // The sink captures `this`, so the object must stay in place until the destructor takes the
    // sink out.
    _previous = engine::Log::SetSink(
        [this](engine::LogLevel level, const std::string& message) { Write(level, message); });
}

EngineLogFile::~EngineLogFile() {
    // The sink goes back before the file closes, so no message can reach a closed descriptor.
    engine::Log::SetSink(std::move(_previous));
    if (_file >= 0)
        ::close(_file);
}

void EngineLogFile::Write(engine::LogLevel level, const std::string& message) {
    const std::string line = engine::Log::FormatLine(level, message) + '\n';
    // One write may take only part of the line, so the loop continues from `done`; with no file
    // open (-1) it is skipped.
    for (std::size_t done = 0; _file >= 0 && done < line.size();) {
        const ssize_t n = ::write(_file, line.data() + done, line.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break; // a full disk costs the file its line, never the game
        done += static_cast<std::size_t>(n);
    }
    if (_echoAll || level != engine::LogLevel::Info) {
        std::fputs(line.c_str(), _console);
        std::fflush(_console);
    }
}

} // namespace app
