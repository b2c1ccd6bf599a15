#pragma once
#include <stdexcept>
#include <string>

#include "engine/Json.h"
#include "engine/Math.h"

// How configuration assets are written in JSON.
//  - A 2D vector is {"x": 1, "y": 2} or [1, 2]; a colour is {"r", "g", "b", "a"} (0..1) or
//    "#RRGGBB" / "#RRGGBBAA".
//  - Templates, sprites and materials are kept by name and resolved by the content layer.
//  - Any nested asset may stand in its own file: {"$asset": "Configs/PlayersConfig"} is
//    replaced by the content of assets/Configs/PlayersConfig.json (see ConfigAssets).

namespace nlohmann {
template <> struct adl_serializer<engine::Vector2> {
    static void to_json(json& j, const engine::Vector2& v);
    static void from_json(const json& j, engine::Vector2& v);
};

template <> struct adl_serializer<engine::Color> {
    static void to_json(json& j, const engine::Color& c);
    static void from_json(const json& j, engine::Color& c);
};
} // namespace nlohmann

class ConfigAssets {
public:
    // The JSON with every {"$asset": path} replaced, recursively, by that asset's JSON.
    // Throws std::runtime_error naming the path when an asset is missing or refers back
    // to itself.
    static engine::Json Expand(const engine::Json& json);
};

// A configuration asset type without fields: any object reads as it.
#define DEFINE_EMPTY_CONFIG_RECORD(Type)                                                                     \
    inline void to_json(nlohmann::json& j, const Type&) {                                                    \
        j = nlohmann::json::object();                                                                        \
    }                                                                                                        \
    inline void from_json(const nlohmann::json& j, Type&) {                                                  \
        if (!j.is_object())                                                                                  \
            throw std::invalid_argument(#Type " must be an object");                                         \
    }
