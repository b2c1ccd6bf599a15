#include "sdk/Common/SdkEventLog.h"

#include <sstream>

#include "engine/DataFiles.h"
#include "engine/Engine.h"
#include "engine/WallClock.h"

namespace sdk {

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
    // A record must never stop the game: bytes that are not UTF-8 are replaced.
    engine::DataFiles::AppendLine(FileName,
                                  line.dump(-1, ' ', false, engine::OrderedJson::error_handler_t::replace));
}

std::vector<engine::Json> SdkEventLog::ReadAll() {
    std::vector<engine::Json> records;
    auto text = engine::DataFiles::ReadAllText(FileName);
    if (!text)
        return records;
    std::istringstream in(*text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty())
            continue;
        auto parsed = engine::Json::parse(line, nullptr, false);
        if (!parsed.is_discarded())
            records.push_back(std::move(parsed));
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
