#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/Json.h"

namespace Ostrel {

// An event's parameters in insertion order; a value may be absent (a level type
// not known yet) and is passed on as absent.
using DesignEventValues = nlohmann::ordered_map<std::string, std::optional<std::string>>;

// An analytics event: a name and its text parameters.
class DesignEvent {
public:
    DesignEvent() : _values(std::make_shared<DesignEventValues>()) {}
    virtual ~DesignEvent() = default;

    DesignEventValues& Values() { return *_values; }
    const DesignEventValues& Values() const { return *_values; }
    std::string EventName;
    // The parameters as one JSON object of texts (null for an absent value), in order.
    engine::OrderedJson ValuesAsJson() const;

    // The remote A/B group, stored on every remote update; no event carries it.
    static std::string ABTestingGroup();
    static void SetABTestingGroup(const std::string& group);

protected:
    // Overwrites a present key in place, adds a new one at the end.
    void AddKeyValue(const std::string& key, std::optional<std::string> value);
    void ReplaceValues(DesignEventValues values) { *_values = std::move(values); }
    // Takes over another event's map itself, not a copy.
    void ShareValues(const DesignEvent& other) { _values = other._values; }

private:
    std::shared_ptr<DesignEventValues> _values;
};

} // namespace Ostrel
