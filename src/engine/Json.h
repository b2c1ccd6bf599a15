#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// Plain records to and from JSON text. Records declare their fields with
// NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT, so missing fields keep their
// defaults and unknown ones are ignored. Text is culture-invariant.
class JsonRecord {
public:
    // Parses `text` into `out`; on failure leaves `out` alone and says why.
    template <class T> static bool TryParse(const std::string& text, T& out, std::string* error = nullptr) {
        try {
            T parsed = Json::parse(text).get<T>();
            out = std::move(parsed);
            return true;
        } catch (const std::exception& e) {
            if (error)
                *error = e.what();
            return false;
        }
    }

    template <class T> static std::string ToText(const T& record, int indent = -1) {
        return Json(record).dump(indent);
    }
};

} // namespace engine
