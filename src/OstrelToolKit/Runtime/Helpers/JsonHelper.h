#pragma once
#include <string>
#include <vector>

#include "engine/Json.h"

namespace Ostrel {

// Arrays as JSON: an object with one member "Items".
class JsonHelper {
public:
    template <class T> static std::string ToJson(const std::vector<T>& array) { return ToJson(array, false); }
    template <class T> static std::string ToJson(const std::vector<T>& array, bool prettyPrint) {
        engine::Json j = engine::Json::object();
        j["Items"] = array;
        return j.dump(prettyPrint ? 4 : -1);
    }
    // Throws for text that is not such an object.
    template <class T> static std::vector<T> FromJson(const std::string& text) {
        return engine::ParseJson(text).at("Items").get<std::vector<T>>();
    }
};

} // namespace Ostrel
