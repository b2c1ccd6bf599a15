#pragma once
#include <optional>
#include <type_traits>
#include <vector>

#include "Scripts/Data/Enums/EnumRange.h"
#include "engine/Json.h"

namespace saved_record {
// A field of a saved record, or its default when the record does not hold it.
template <class T> void ReadField(const engine::Json& record, const char* name, T& field, const T& fallback) {
    field = record.value(name, fallback);
}
// The stored field, or none when the record does not hold it. Throws the library's type
// error when the record is not an object.
const engine::Json* FindField(const engine::Json& record, const char* name);

// An int that does not fit keeps the nearest int, with a warning, instead of wrapping round.
void ReadField(const engine::Json& record, const char* name, int& field, const int& fallback);
// A float beyond the float range keeps the nearest float, with a warning, instead of infinity.
void ReadField(const engine::Json& record, const char* name, float& field, const float& fallback);

// The int of an enumeration member from first to last that a stored number names, or none,
// with a warning naming the field and what happens `instead`. Throws the library's type
// error for what is not a number.
std::optional<int> ReadEnumValue(const engine::Json& number, const char* name, int first, int last,
                                 const char* instead);

// An enumeration stored as its int: a number that names no member gives the default.
template <class E>
requires std::is_enum_v<E>
void ReadField(const engine::Json& record, const char* name, E& field, const E& fallback) {
    field = fallback;
    if (const engine::Json* stored = FindField(record, name))
        if (const auto value = ReadEnumValue(*stored, name, static_cast<int>(EnumRange<E>::First),
                                             static_cast<int>(EnumRange<E>::Last), "read as its default"))
            field = static_cast<E>(*value);
}
// A list of them: entries that name no member are left out.
template <class E>
requires std::is_enum_v<E>
void ReadField(const engine::Json& record, const char* name, std::vector<E>& field,
               const std::vector<E>& fallback) {
    field = fallback;
    const engine::Json* stored = FindField(record, name);
    if (!stored)
        return;
    field.clear();
    for (const engine::Json& entry : stored->get_ref<const engine::Json::array_t&>())
        if (const auto value = ReadEnumValue(entry, name, static_cast<int>(EnumRange<E>::First),
                                             static_cast<int>(EnumRange<E>::Last), "left out"))
            field.push_back(static_cast<E>(*value));
}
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
