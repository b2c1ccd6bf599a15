/*
 * Turns the text of one remote key into an int, float, bool or string. The three parsed types
 * share Read, which fetches the text, hands it to the matching InvariantParse function and returns
 * the caller's default when no value results; strings need no parsing and have their own path.
 * Neither path lets a std::exception from the lookup out: it is logged through
 * RemoteValueException and the default returned.
 */
#include "OstrelToolKit/Runtime/Core/RemoteConfigs/GAValues.h"

#include <exception>
#include <optional>
#include <stdexcept>

#include "OstrelToolKit/Runtime/Core/RemoteConfigs/InvariantParse.h"
#include "OstrelToolKit/Runtime/Core/RemoteConfigs/RemoteValueException.h"
#include "sdk/Analytics/GameAnalytics.h"

namespace Ostrel {
namespace {
template <class T, class Convert>
T Read(const char* className, const std::string& id, const T& defaultValue, Convert convert) {
    try {
        std::optional<std::string> text = sdk::GameAnalytics::GetRemoteConfigsValueAsString(id);
        if (!text || text->empty())
            return defaultValue;
        std::optional<T> value = convert(*text);
        // Thrown to reach the catch below, so unparsable text is logged with its key: "12x" read
        // as an int is noted and gives the default, while missing or empty text gives it without a
        // log entry.
        if (!value)
            throw std::invalid_argument("cannot read '" + *text + "'");
        return *value;
    } catch (const std::exception& e) {
        RemoteValueException::Show(className, e, id);
        return defaultValue;
    }
}
} // namespace

std::int32_t GAIntValue::TryGetValue(const std::string& id, const std::int32_t& defaultValue) {
    return Read("GAIntValue", id, defaultValue,
                [](const std::string& t) { return InvariantParse::Int32(t); });
}

float GAFloatValue::TryGetValue(const std::string& id, const float& defaultValue) {
    return Read("GAFloatValue", id, defaultValue,
                [](const std::string& t) { return InvariantParse::Single(t); });
}

bool GABoolValue::TryGetValue(const std::string& id, const bool& defaultValue) {
    return Read("GABoolValue", id, defaultValue,
                [](const std::string& t) { return InvariantParse::Boolean(t); });
}

std::string GAStringValue::TryGetValue(const std::string& id, const std::string& defaultValue) {
    try {
        // The default is the service's own fallback for text.
        std::optional<std::string> text = sdk::GameAnalytics::GetRemoteConfigsValueAsString(id, defaultValue);
        // Empty remote text counts as missing here too, so a remote value cannot blank out a
        // non-empty default.
        if (!text || text->empty())
            return defaultValue;
        return *text;
    } catch (const std::exception& e) {
        RemoteValueException::Show("GAStringValue", e, id);
        return defaultValue;
    }
}

} // namespace Ostrel
