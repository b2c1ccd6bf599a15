#pragma once
#include "engine/Json.h"

namespace saved_record {
// A field of a saved record, or its default when the record does not hold it.
template <class T> void ReadField(const engine::Json& record, const char* name, T& field, const T& fallback) {
    field = record.value(name, fallback);
}
// An int that does not fit keeps the nearest int, with a warning, instead of wrapping round.
void ReadField(const engine::Json& record, const char* name, int& field, const int& fallback);
} // namespace saved_record

#define LG_SAVED_FIELD_FROM(v1)                                                                              \
    saved_record::ReadField(nlohmann_json_j, #v1, nlohmann_json_t.v1, nlohmann_json_default_obj.v1);

// A saved-game record: read with missing fields keeping their defaults and unknown ones
// ignored, written as an ordered object so the file keeps the declaration order of fields.
#define DEFINE_SAVED_RECORD(Type, ...)                                                                       \
    inline void to_json(nlohmann::json& nlohmann_json_j, const Type& nlohmann_json_t) {                      \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                             \
    }                                                                                                        \
    inline void from_json(const nlohmann::json& nlohmann_json_j, Type& nlohmann_json_t) {                    \
        const Type nlohmann_json_default_obj{};                                                              \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(LG_SAVED_FIELD_FROM, __VA_ARGS__))                          \
    }                                                                                                        \
    inline void to_json(nlohmann::ordered_json& nlohmann_json_j, const Type& nlohmann_json_t) {              \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                             \
    }
