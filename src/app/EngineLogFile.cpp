/*
 * Takes over the engine log's sink for this object's lifetime and sends each line to the file, the
 * console or both. The earlier sink is kept meanwhile and put back at the end.
 */
#include "app/EngineLogFile.h"

namespace app {

EngineLogFile::EngineLogFile(const std::filesystem::path& dataFolder, bool echoAll, std::FILE* console)
    : _path(dataFolder / FileName), _echoAll(echoAll), _console(console) {
    // The error is not checked here, because a missing folder makes the open below fail and that
    // is reported.
    std::error_code ec;
    std::filesystem::create_directories(dataFolder, ec);
    _file.open(_path, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!_file) {
        // Nothing may be lost: the whole log goes to the console instead.
        _echoAll = true;
        std::fprintf(_console, "warning: cannot write the engine log to %s; it follows here\n",
                     _path.string().c_str());
    }
    // The sink captures this object's address, so the object must stay in place until the
    // destructor replaces the sink.
    _previous = engine::Log::SetSink(
        [this](engine::LogLevel level, const std::string& message) { Write(level, message); });
}

EngineLogFile::~EngineLogFile() {
    engine::Log::SetSink(std::move(_previous));
}

void EngineLogFile::Write(engine::LogLevel level, const std::string& message) {
    const std::string line = engine::Log::FormatLine(level, message);
    if (_file) {
        _file << line << '\n';
        // Flushed line by line, so a crash does not lose what was logged before it.
        _file.flush();
    }
    if (_echoAll || level != engine::LogLevel::Info) {
        std::fprintf(_console, "%s\n", line.c_str());
        std::fflush(_console);
    }
}

} // namespace app
