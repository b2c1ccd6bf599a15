#pragma once
#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "OstrelToolKit/Runtime/Core/EventsObserver/EventEnums.h"

namespace Ostrel {

// A bus payload: values of any type by key. An empty std::any is a null value
// (a level type not known yet). A raise may also pass no map at all (null).
using ObservableData = std::unordered_map<std::string, std::any>;

// Typed reads of a payload. A missing key, a null map or a value of another
// type throws std::invalid_argument naming the key.
class PayloadReader {
public:
    static bool Has(const ObservableData* data, const std::string& key);
    static std::int32_t GetInt(const ObservableData* data, const std::string& key);
    static bool GetBool(const ObservableData* data, const std::string& key);
    // Text or null; a value of another type throws.
    static std::optional<std::string> GetText(const ObservableData* data, const std::string& key);
    static AdActionsEnum GetAdAction(const ObservableData* data, const std::string& key);

private:
    static const std::any& Find(const ObservableData* data, const std::string& key);
};

} // namespace Ostrel
