#pragma once
#include <optional>
#include <string>

#include "engine/Json.h"

namespace Ostrel {

class Extensions {
public:
    // A JSON object with one text member per pair, in the map's order. Any map or
    // list of (text, text) pairs serves; an absent optional text becomes null.
    // Bytes that are not UTF-8 are replaced, so no text makes it throw.
    template <class Map> static std::string ToJson(const Map& map) {
        engine::OrderedJson j = engine::OrderedJson::object();
        for (const auto& [key, value] : map)
            j[std::string(key)] = TextValue(value);
        return engine::DumpJson(j);
    }

    // "LevelStart" -> "level_start": a "_" before each upper-case letter but the first
    // character or one that follows "_", and everything in lower case.
    static std::string FormatToLowerWithUnderscore(const std::string& text);

    // "key:value, " per pair, both lower-cased, in the map's order.
    template <class Map> static std::string FormatToLowerStringWithColon(const Map& map) {
        std::string result;
        for (const auto& [key, value] : map)
            result += ToLower(std::string(key)) + ":" + ToLower(std::string(value)) + ", ";
        return result;
    }

    static std::string ToLower(std::string text);

private:
    template <class T> static engine::OrderedJson TextValue(const T& value) { return std::string(value); }
    template <class T> static engine::OrderedJson TextValue(const std::optional<T>& value) {
        return value ? engine::OrderedJson(std::string(*value)) : engine::OrderedJson(nullptr);
    }
};

} // namespace Ostrel
