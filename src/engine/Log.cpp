/*
 * Sends each message to one process-wide sink, or to stderr when none is set. Info, Warning and
 * Error all go through Write, which applies the minimum level and the prefix only on the stderr
 * path. LogCapture installs a sink that stores lines and puts the previous one back on
 * destruction, so nested captures must end in reverse order.
 */
#include "engine/Log.h"

#include <iostream>

namespace engine {
namespace {
Log::Sink& CurrentSink() {
    // A function-local static is built on first use, so logging also works while other globals are
    // being constructed.
    static Log::Sink sink;
    return sink;
}
LogLevel& MinimumLevel() {
    static LogLevel level = LogLevel::Info;
    return level;
}
const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "";
    case LogLevel::Warning:
        return "warning: ";
    case LogLevel::Error:
        return "error: ";
    }
    return "";
}
} // namespace

void Log::Info(const std::string& message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(const std::string& message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(const std::string& message) {
    Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, const std::string& message) {
    if (auto& sink = CurrentSink()) {
        sink(level, message);
        return;
    }
    // The comparison relies on LogLevel being declared from least to most severe.
    if (static_cast<int>(level) < static_cast<int>(MinimumLevel()))
        return;
    std::cerr << FormatLine(level, message) << '\n';
}

std::string Log::FormatLine(LogLevel level, const std::string& message) {
    return Prefix(level) + message;
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::SetMinimumLevel(LogLevel level) {
    MinimumLevel() = level;
}

LogCapture::LogCapture() {
    // The sink holds this object's address, so the capture must stay in place while installed.
    _previous = Log::SetSink([this](LogLevel level, const std::string& text) {
        _lines.push_back({level, text});
    });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(_previous));
}

// Matches within a single line, case-sensitively; an empty fragment matches as soon as one line
// exists.
bool LogCapture::Contains(const std::string& fragment) const {
    for (const auto& line : _lines)
        if (line.text.find(fragment) != std::string::npos)
            return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, const std::string& fragment) const {
    for (const auto& line : _lines)
        if (line.level == level && line.text.find(fragment) != std::string::npos)
            return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& line : _lines)
        n += line.level == level ? 1 : 0;
    return n;
}

} // namespace engine
