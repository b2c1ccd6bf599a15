#include "sdk/Common/SdkEventLog.h"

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
};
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
        if (engine::DataFiles::AppendLine(FileName, engine::DumpJson(line)) >= MaxFileBytes &&
            !engine::DataFiles::Move(FileName, OlderFileName)) {
            // Something that cannot be replaced (a folder) holds the older file's name: the
            // full file goes, so that the log keeps its bound.
            if (!state.rotationFailureReported)
                engine::Log::Error(std::string("The event log could not be rotated: ") + OlderFileName +
                                   " cannot be replaced; each full log is dropped until it can");
            state.rotationFailureReported = true;
            engine::DataFiles::Delete(FileName);
        }
    } catch (const std::exception& e) {
        if (!state.failureReported)
            engine::Log::Error(std::string("The event log cannot be written (") + e.what() +
                               "); records are lost until it can");
        state.failureReported = true;
    }
}

std::vector<engine::Json> SdkEventLog::ReadAll() {
    std::vector<engine::Json> records;
    for (const char* name : {OlderFileName, FileName}) {
        auto text = engine::DataFiles::ReadAllText(name);
        if (!text)
            continue;
        std::istringstream in(*text);
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty())
                continue;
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
    for (auto& record : ReadAll())
        if (record.value("service", "") == service && (call.empty() || record.value("call", "") == call))
            picked.push_back(std::move(record));
    return picked;
}

} // namespace sdk
