#pragma once
#include <string>
#include <vector>

#include "engine/Json.h"

namespace sdk {

// What the game asked of the outside services: one JSON object per line in
// "events.jsonl" in the data folder. Keys and other secrets never go in here.
class SdkEventLog {
public:
    static constexpr const char* FileName = "events.jsonl";

    // Appends {"frame":..., "time":..., "service":..., "call":..., "args":{...}}.
    static void Record(const std::string& service, const std::string& call,
                       const engine::OrderedJson& args = engine::OrderedJson::object());

    // Every record of this data folder, oldest first; lines that do not parse are skipped.
    static std::vector<engine::Json> ReadAll();
    // The records of one service (and one call, when given).
    static std::vector<engine::Json> ReadAll(const std::string& service, const std::string& call = "");
};

} // namespace sdk
