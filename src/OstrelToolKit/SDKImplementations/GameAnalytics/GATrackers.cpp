/*
 * Turns design events into GameAnalytics calls and writes a debug line after each one has been
 * sent. The three level trackers share SendProgression, which takes the level from the event's
 * values, sends the progression and hands the level back for the log. The design tracker sends the
 * event under its own name instead. All four pass the event's values along as JSON.
 */
#include "OstrelToolKit/SDKImplementations/GameAnalytics/GATrackers.h"

#include <stdexcept>

#include "OstrelToolKit/Runtime/Core/Utils/OstrelGamesLoger.h"
#include "sdk/Analytics/GameAnalytics.h"

namespace Ostrel {
namespace {
std::string Required(const DesignEvent& designEvent, const std::string& key) {
    auto it = designEvent.Values().find(key);
    if (it == designEvent.Values().end())
        throw std::out_of_range("event '" + designEvent.EventName + "' has no '" + key + "'");
    // A key that is present without a value gives an empty string; a missing key has already
    // thrown above.
    return it->second.value_or("");
}

std::string SendProgression(sdk::GAProgressionStatus status, const DesignEvent& designEvent) {
    // Looked up before the send, so an event without "level_number" throws and nothing reaches the
    // service. With "7" the progression is World / 7 / Phase and "7" is returned.
    std::string level = Required(designEvent, "level_number");
    sdk::GameAnalytics::NewProgressionEvent(status, "World", level, "Phase", designEvent.ValuesAsJson());
    return level;
}
} // namespace

void GADesignEventTracker::TrackEvent(const DesignEvent& designEvent) {
    // Built once, so the logged values are the same ones that were sent.
    const engine::OrderedJson values = designEvent.ValuesAsJson();
    sdk::GameAnalytics::NewDesignEvent(designEvent.EventName, values);
    OstrelGamesLoger::DebugLog("[GA] Design event Name: " + designEvent.EventName +
                               " Values: " + engine::DumpJson(values));
}

void GALevelStartTracker::TrackEvent(const DesignEvent& designEvent) {
    std::string level = SendProgression(sdk::GAProgressionStatus::Start, designEvent);
    OstrelGamesLoger::DebugLog("[GA] LevelStart event with level = " + level);
}

// The time is only for the log line, so an event without it still goes out first.
void GALevelFinishTracker::TrackEvent(const DesignEvent& designEvent) {
    std::string level = SendProgression(sdk::GAProgressionStatus::Complete, designEvent);
    std::string time = Required(designEvent, "level_time");
    OstrelGamesLoger::DebugLog("[GA] LevelComplete event with level = " + level + " levelTime = " + time);
}

void GALevelFailTracker::TrackEvent(const DesignEvent& designEvent) {
    std::string level = SendProgression(sdk::GAProgressionStatus::Fail, designEvent);
    // Throws when "level_time" is missing, but the fail event is already out by then; what is lost
    // is the log line.
    std::string time = Required(designEvent, "level_time");
    OstrelGamesLoger::DebugLog("[GA] LevelFail event with level = " + level + " levelTime = " + time);
}

} // namespace Ostrel
