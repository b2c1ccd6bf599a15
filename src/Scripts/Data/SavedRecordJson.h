#pragma once
#include "engine/Json.h"

// A saved-game record: read with missing fields keeping their defaults and unknown ones
// ignored, written as an ordered object so the file keeps the declaration order of fields.
#define DEFINE_SAVED_RECORD(Type, ...)                                                                       \
    NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Type, __VA_ARGS__)                                       \
    inline void to_json(nlohmann::ordered_json& nlohmann_json_j, const Type& nlohmann_json_t) {              \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                             \
    }
