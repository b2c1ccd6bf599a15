#pragma once
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// Nesting deeper than this is taken for damage: copying, printing and reading
// such a document into records recurse once per level.
inline constexpr int MaxJsonDepth = 100;

// Parses JSON text, refusing documents nested deeper than MaxJsonDepth. Throws
// (a Json::exception or std::runtime_error) with the reason on any failure.
template <class TJson = Json> TJson ParseJson(const std::string& text) {
    return TJson::parse(text, [](int depth, typename TJson::parse_event_t, TJson&) {
        if (depth >= MaxJsonDepth) // depth counts from 0
            throw std::runtime_error("nested deeper than " + std::to_string(MaxJsonDepth) + " levels");
        return true;
    });
}

// JSON text of a document; text that is not UTF-8 is replaced rather than refused,
// so writing never fails on a stray byte.
template <class TJson> std::string DumpJson(const TJson& json, int indent = -1) {
    return json.dump(indent, ' ', false, TJson::error_handler_t::replace);
}

// Plain records to and from JSON text. Records declare their fields with
// NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT, so missing fields keep their
// defaults and unknown ones are ignored. Text is culture-invariant.
class JsonRecord {
public:
    // Parses `text` into `out`; on failure leaves `out` alone and says why.
    template <class T> static bool TryParse(const std::string& text, T& out, std::string* error = nullptr) {
        try {
            T parsed = ParseJson(text).get<T>();
            out = std::move(parsed);
            return true;
        } catch (const std::exception& e) {
            if (error)
                *error = e.what();
            return false;
        }
    }

    template <class T> static std::string ToText(const T& record, int indent = -1) {
        return DumpJson(Json(record), indent);
    }
};

} // namespace engine
