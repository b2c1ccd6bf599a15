/*
 * Converts vectors and colours to and from JSON, and replaces asset references with the content
 * they name. Expand walks the JSON recursively and builds a new tree, carrying the chain of assets
 * now open and the current depth. Bad shapes, missing assets, cycles and excessive depth end in
 * exceptions, so no partly expanded result is returned.
 */
#include "Scripts/Configs/ConfigJson.h"

#include <stdexcept>
#include <vector>

#include "engine/Resources.h"

namespace nlohmann {

void adl_serializer<engine::Vector2>::to_json(json& j, const engine::Vector2& v) {
    j = json{{"x", v.x}, {"y", v.y}};
}

void adl_serializer<engine::Vector2>::from_json(const json& j, engine::Vector2& v) {
    if (j.is_array()) {
        if (j.size() != 2)
            throw std::invalid_argument("a 2D vector needs two numbers, got " + j.dump());
        v = {j[0].get<float>(), j[1].get<float>()};
        return;
    }
    // A missing axis reads as 0, but a value that is neither an array nor an object makes value()
    // throw.
    v = {j.value("x", 0.0f), j.value("y", 0.0f)};
}

void adl_serializer<engine::Color>::to_json(json& j, const engine::Color& c) {
    j = json{{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}};
}

namespace {
// Turns two hex digits into 0..1: "80" is 128, and 128 / 255 is about 0.502.
float HexByte(const std::string& text, std::size_t at) {
    return static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)) / 255.0f;
}
} // namespace

void adl_serializer<engine::Color>::from_json(const json& j, engine::Color& c) {
    if (j.is_string()) {
        const std::string text = j.get<std::string>();
        // Checked before HexByte because stoi stops quietly at the first bad digit: "1G" would
        // read as 1.
        const bool shapeOk = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                             text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!shapeOk)
            throw std::invalid_argument("not a colour: \"" + text + "\"");
        // Six digits mean full opacity: "#FF8000" gives about (1, 0.502, 0, 1).
        c = {HexByte(text, 1), HexByte(text, 3), HexByte(text, 5),
             text.size() == 9 ? HexByte(text, 7) : 1.0f};
        return;
    }
    c = {j.value("r", 0.0f), j.value("g", 0.0f), j.value("b", 0.0f), j.value("a", 1.0f)};
}

} // namespace nlohmann

namespace {
// Assets within assets nest as deep as a single file may: deeper is damage.
engine::Json ExpandWithin(const engine::Json& json, std::vector<std::string>& chain, int depth) {
    if (depth > engine::MaxJsonDepth)
        throw std::runtime_error("Configuration assets nest deeper than " +
                                 std::to_string(engine::MaxJsonDepth) + " levels");
    if (json.is_object()) {
        // An object with other keys beside "$asset" is not a reference and is copied as ordinary
        // data.
        if (json.size() == 1 && json.contains("$asset")) {
            const std::string path = json.at("$asset").get<std::string>();
            // The chain holds just the assets being expanded around this point: A naming B naming
            // A throws, while two siblings may both name A.
            for (const auto& open : chain)
                if (open == path)
                    throw std::runtime_error("Configuration asset '" + path + "' refers back to itself");
            const engine::Json* asset = engine::Resources::LoadJson(path);
            if (!asset)
                throw std::runtime_error("Configuration asset '" + path + "' is missing");
            chain.push_back(path);
            // The depth stays the same because the reference itself adds no level to the result;
            // endless references are stopped by the chain check.
            engine::Json expanded = ExpandWithin(*asset, chain, depth);
            chain.pop_back();
            return expanded;
        }
        engine::Json out = engine::Json::object();
        for (auto it = json.begin(); it != json.end(); ++it)
            out[it.key()] = ExpandWithin(it.value(), chain, depth + 1);
        return out;
    }
    if (json.is_array()) {
        engine::Json out = engine::Json::array();
        for (const auto& element : json)
            out.push_back(ExpandWithin(element, chain, depth + 1));
        return out;
    }
    return json;
}
} // namespace

// The caller's own path is unknown here, so a root asset that names itself is expanded once more
// before the cycle is noticed.
engine::Json ConfigAssets::Expand(const engine::Json& json) {
    std::vector<std::string> chain;
    return ExpandWithin(json, chain, 0);
}
