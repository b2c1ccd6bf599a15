#include "sdk/Common/SdkEventLog.h"

#include <filesystem>
#include <sstream>

#include "engine/DataFiles.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/WallClock.h"

namespace sdk {

namespace {
struct EventLogState {
    bool failureReported = false;
    bool rotationFailureReported = false;
    bool stopReported = false;
    bool sizeKnown = false;
    bool full = false; // a full log that could be neither rotated nor removed
};

// Makes room after a full log: it becomes the older file, or else it goes. Says whether
// there is room.
bool Rotate(EventLogState& state) {
    if (engine::DataFiles::Move(SdkEventLog::FileName, SdkEventLog::OlderFileName))
        return true;
    if (engine::DataFiles::Delete(SdkEventLog::FileName)) {
        // Something that cannot be replaced (a folder) holds the older file's name.
        if (!state.rotationFailureReported)
            engine::Log::Error(std::string("The event log could not be rotated: ") +
                               SdkEventLog::OlderFileName +
                               " cannot be replaced; each full log is dropped until it can");
        state.rotationFailureReported = true;
        return true;
    }
    // The folder allows neither (made read-only): a log that grew on would have no bound.
    if (!state.stopReported)
        engine::Log::Error(std::string("The event log is full and can be neither rotated nor removed: ") +
                           "records are dropped until it can");
    state.stopReported = true;
    return false;
}
} // namespace

void SdkEventLog::Record(const std::string& service, const std::string& call,
                         const engine::OrderedJson& args) {
    if (!engine::Engine::Exists())
        return;
    engine::OrderedJson line = engine::OrderedJson::object();
    line["frame"] = engine::Engine::Instance().FrameCount();
    line["time"] = engine::WallClock::ToIso8601(engine::WallClock::NowSeconds());
    line["service"] = service;
    line["call"] = call;
    line["args"] = args.is_null() ? engine::OrderedJson::object() : args;
    // A record must never stop the game: bytes that are not UTF-8 are replaced, and a
    // record that cannot be written is lost with one line in the engine log.
    auto& state = engine::Engine::Instance().System<EventLogState>();
    try {
        if (!state.sizeKnown) {
            // A log left full by an earlier run is made room in before it grows.
            std::error_code ec;
            const auto size = std::filesystem::file_size(engine::DataFiles::FullPath(FileName), ec);
            state.full = !ec && size >= MaxFileBytes;
            state.sizeKnown = true;
        }
        if (state.full && !Rotate(state))
            return;
        state.full = false;
        if (engine::DataFiles::AppendLine(FileName, engine::DumpJson(line)) >= MaxFileBytes)
            state.full = !Rotate(state);
    } catch (const std::exception& e) {
        if (!state.failureReported)
            engine::Log::Error(std::string("The event log cannot be written (") + e.what() +
                               "); records are lost until it can");
        state.failureReported = true;
    }
}

std::vector<engine::Json> SdkEventLog::ReadAll() {
    std::vector<engine::Json> records;
    // This order keeps the records chronological, because the older file was filled first.
    for (const char* name : {OlderFileName, FileName}) {
        auto text = engine::DataFiles::ReadAllText(name);
        if (!text)
            continue;
        std::istringstream in(*text);
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty())
                continue;
            // One damaged line, such as a half-written one, costs only itself; reading goes on
            // with the next.
            try {
                records.push_back(engine::ParseJson(line));
            } catch (const std::exception&) {
            }
        }
    }
    return records;
}

std::vector<engine::Json> SdkEventLog::ReadAll(const std::string& service, const std::string& call) {
    std::vector<engine::Json> picked;
    // The list is a temporary that belongs to this loop, so its records can be moved out instead
    // of copied. An empty call matches all calls of the service.
    for (auto& record : ReadAll())
        if (record.value("service", "") == service && (call.empty() || record.value("call", "") == call))
            picked.push_back(std::move(record));
    return picked;
}

} // namespace sdk
