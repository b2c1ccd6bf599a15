#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Json.h"

namespace sdk {

// What the game asked of the outside services: one JSON object per line in
// "events.jsonl" in the data folder. Keys and other secrets never go in here.
// A full file becomes "events.1.jsonl" (one older file is kept) and a new one begins;
// when that name cannot be replaced, the full file is dropped instead (logged once), and
// when the folder allows neither (read-only), records are dropped until it does (logged
// once), so that the log keeps its bound.
class SdkEventLog {
public:
    static constexpr const char* FileName = "events.jsonl";
    static constexpr const char* OlderFileName = "events.1.jsonl";
    static constexpr std::uintmax_t MaxFileBytes = 4u << 20;

    // Appends {"frame":..., "time":..., "service":..., "call":..., "args":{...}}. A record
    // that cannot be written is lost; the first such loss of a run is logged as an error.
    static void Record(const std::string& service, const std::string& call,
                       const engine::OrderedJson& args = engine::OrderedJson::object());

    // Every record of this data folder, oldest first (the older file first); lines that
    // do not parse are skipped.
    static std::vector<engine::Json> ReadAll();
    // The records of one service (and one call, when given).
    static std::vector<engine::Json> ReadAll(const std::string& service, const std::string& call = "");
};

} // namespace sdk
