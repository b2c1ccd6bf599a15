/*
 * Holds the parts of an event that are not tied to one kind: writing a parameter, exporting them
 * all as JSON, and the A/B group, which lives in an engine system and not in an event.
 */
#include "OstrelToolKit/Runtime/Core/Analytics/DesignEvent.h"

#include "engine/Engine.h"

namespace Ostrel {
namespace {
// Per engine run, so each run starts at "none".
struct ABTestingGroupState {
    std::string group = "none";
};
} // namespace

std::string DesignEvent::ABTestingGroup() {
    return engine::Engine::Instance().System<ABTestingGroupState>().group;
}

void DesignEvent::SetABTestingGroup(const std::string& group) {
    engine::Engine::Instance().System<ABTestingGroupState>().group = group;
}

engine::OrderedJson DesignEvent::ValuesAsJson() const {
    // Starting from an explicit object makes an event without parameters give {} and not null.
    engine::OrderedJson json = engine::OrderedJson::object();
    for (const auto& [key, value] : Values())
        json[key] = value ? engine::OrderedJson(*value) : engine::OrderedJson(nullptr);
    return json;
}

void DesignEvent::AddKeyValue(const std::string& key, std::optional<std::string> value) {
    (*_values)[key] = std::move(value);
}

} // namespace Ostrel
