/*
 * Answers a lookup with the caller's default after Note has written the id to the debug log. The
 * overloads differ only in value type, and the default is returned as a copy.
 */
#include "OstrelToolKit/Runtime/Core/RemoteConfigs/DummyValue.h"

#include "OstrelToolKit/Runtime/Core/Utils/OstrelGamesLoger.h"

namespace Ostrel {

// Logs the id alone, without the requested type or the default.
void DummyValue::Note(const std::string& id) {
    OstrelGamesLoger::DebugLog("[DummyValue] TryGetValue: " + id);
}

std::int32_t DummyValue::TryGetValue(const std::string& id, const std::int32_t& defaultValue) {
    Note(id);
    return defaultValue;
}

float DummyValue::TryGetValue(const std::string& id, const float& defaultValue) {
    Note(id);
    return defaultValue;
}

std::string DummyValue::TryGetValue(const std::string& id, const std::string& defaultValue) {
    Note(id);
    return defaultValue;
}

bool DummyValue::TryGetValue(const std::string& id, const bool& defaultValue) {
    Note(id);
    return defaultValue;
}

} // namespace Ostrel
