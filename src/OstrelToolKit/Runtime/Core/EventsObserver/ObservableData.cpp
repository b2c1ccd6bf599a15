/*
 * Reads typed values out of an event payload. Find deals with the null map and the missing key,
 * Cast with the wrong type, and the getters chain the two.
 */
#include "OstrelToolKit/Runtime/Core/EventsObserver/ObservableData.h"

#include <stdexcept>

namespace Ostrel {
namespace {
template <class T> T Cast(const std::any& value, const std::string& key, const char* expected) {
    // The pointer form of any_cast gives null on a mismatch instead of throwing, which leaves room
    // for an error that names the key. Types must match exactly: a 64-bit integer fails as a
    // 32-bit one, and a const char* fails as text.
    if (const T* v = std::any_cast<T>(&value))
        return *v;
    throw std::invalid_argument("payload value '" + key + "' is not " + expected);
}
} // namespace

bool PayloadReader::Has(const ObservableData* data, const std::string& key) {
    return data && data->find(key) != data->end();
}

const std::any& PayloadReader::Find(const ObservableData* data, const std::string& key) {
    if (!data)
        throw std::invalid_argument("payload is null, expected key '" + key + "'");
    auto it = data->find(key);
    if (it == data->end())
        throw std::invalid_argument("payload has no key '" + key + "'");
    return it->second;
}

std::int32_t PayloadReader::GetInt(const ObservableData* data, const std::string& key) {
    return Cast<std::int32_t>(Find(data, key), key, "a 32-bit integer");
}

bool PayloadReader::GetBool(const ObservableData* data, const std::string& key) {
    return Cast<bool>(Find(data, key), key, "a boolean");
}

std::optional<std::string> PayloadReader::GetText(const ObservableData* data, const std::string& key) {
    const std::any& value = Find(data, key);
    // An empty value has to be caught before Cast, which would report it as a wrong type.
    if (!value.has_value())
        return std::nullopt;
    return Cast<std::string>(value, key, "text");
}

AdActionsEnum PayloadReader::GetAdAction(const ObservableData* data, const std::string& key) {
    return Cast<AdActionsEnum>(Find(data, key), key, "an AdActionsEnum");
}

} // namespace Ostrel
