/*
 * Builds the toolkit's named events. Each builder writes its parameters into its own map, sets the
 * name and returns a DesignEventExtended that shares that map, so a value added to the result,
 * such as the connection status, shows up in the builder as well. Nothing clears the map between
 * calls, so a builder used for a second event would carry over keys from the first and change the
 * event already returned; use a fresh one for each event.
 */
#include "OstrelToolKit/Runtime/Core/Analytics/DesignEventBasic.h"

#include <stdexcept>

#include "OstrelToolKit/Runtime/Core/EventsObserver/ObservableEventKeys.h"
#include "OstrelToolKit/Runtime/Helpers/ApplicationStatus.h"

namespace Ostrel {
namespace {
// Parameters are texts, so numbers are turned into plain decimal digits, with a leading minus when
// negative.
std::string Number(std::int32_t value) {
    return std::to_string(value);
}
} // namespace

std::string DesignEventBasic::LevelName(std::int32_t levelNumber,
                                        const std::optional<std::string>& levelType) {
    // Number 7 with type "boss" gives "7_level_boss"; without a type it gives "7_level_".
    return Number(levelNumber) + "_level_" + levelType.value_or("");
}

DesignEventExtended DesignEventBasic::SetLevelStartEvent(std::int32_t levelNumber,
                                                         std::int32_t levelStartCount,
                                                         const std::optional<std::string>& levelType,
                                                         std::int32_t cycleNumber, std::int32_t levelIndex,
                                                         std::int32_t previousLevelNumber) {
    AddKeyValue(ObservableEventKeys::LevelNumber, Number(levelNumber));
    AddKeyValue(ObservableEventKeys::LevelName, LevelName(levelNumber, levelType));
    AddKeyValue(ObservableEventKeys::LevelCount, Number(levelStartCount));
    // Here an absent type stays absent and becomes null in the JSON, while the level name above
    // treats it as empty text.
    AddKeyValue(ObservableEventKeys::LevelType, levelType);
    AddKeyValue(ObservableEventKeys::LevelCycleNumber, Number(cycleNumber));
    AddKeyValue(ObservableEventKeys::LevelIndex, Number(levelIndex));
    AddKeyValue("level_previous_number", Number(previousLevelNumber));
    // The name has to be set before the return, because the result copies it at that moment; only
    // the parameters stay shared.
    EventName = "level_start";
    return DesignEventExtended(*this);
}

DesignEventExtended DesignEventBasic::SetLevelFinishEvent(std::int32_t levelNumber,
                                                          std::int32_t levelStartCount,
                                                          const std::optional<std::string>& levelType,
                                                          std::int32_t cycleNumber, std::int32_t levelIndex,
                                                          std::int32_t timeInSeconds,
                                                          const std::string& result) {
    // The first six keys match those of the start event, in the same order; the time and the
    // result follow them.
    AddKeyValue(ObservableEventKeys::LevelNumber, Number(levelNumber));
    AddKeyValue(ObservableEventKeys::LevelName, LevelName(levelNumber, levelType));
    AddKeyValue(ObservableEventKeys::LevelCount, Number(levelStartCount));
    AddKeyValue(ObservableEventKeys::LevelType, levelType);
    AddKeyValue(ObservableEventKeys::LevelCycleNumber, Number(cycleNumber));
    AddKeyValue(ObservableEventKeys::LevelIndex, Number(levelIndex));
    AddKeyValue(ObservableEventKeys::LevelTime, Number(timeInSeconds));
    AddKeyValue("result", result);
    EventName = "level_finish";
    return DesignEventExtended(*this);
}

DesignEventExtended DesignEventBasic::SetTutorialStepEvent(const std::optional<std::string>& tutorialName,
                                                           const std::optional<std::string>& step) {
    AddKeyValue(ObservableEventKeys::TutorialName, tutorialName);
    AddKeyValue(ObservableEventKeys::TutorialStep, step);
    EventName = "tutorial";
    return DesignEventExtended(*this);
}

DesignEventExtended DesignEventBasic::SetVideoAdsStarted(const std::string& adType,
                                                         const std::optional<std::string>& adPlacement,
                                                         bool isStarted) {
    AddKeyValue(ObservableEventKeys::AdType, adType);
    AddKeyValue(ObservableEventKeys::AdPlacement, adPlacement);
    // A start that did not happen is still reported under the same event name; only this value
    // tells the two apart.
    AddKeyValue("result", std::string(isStarted ? "start" : "cancel"));
    EventName = "video_ads_started";
    return DesignEventExtended(*this);
}

DesignEventExtended DesignEventBasic::SetVideoAdsAvailableEvent(const std::string& adType,
                                                                const std::optional<std::string>& adPlacement,
                                                                bool isAvailable) {
    AddKeyValue(ObservableEventKeys::AdType, adType);
    AddKeyValue(ObservableEventKeys::AdPlacement, adPlacement);
    AddKeyValue("result", std::string(isAvailable ? "success" : "not_available"));
    EventName = "video_ads_available";
    return DesignEventExtended(*this);
}

DesignEventExtended DesignEventBasic::SetVideoAdsWatched(const std::string& adType,
                                                         const std::optional<std::string>& adPlacement,
                                                         std::int32_t levelNumber,
                                                         const std::string& result) {
    AddKeyValue(ObservableEventKeys::AdType, adType);
    AddKeyValue(ObservableEventKeys::AdPlacement, adPlacement);
    AddKeyValue("result", result);
    // The level number comes after the result here, and insertion order is what trackers and the
    // JSON see.
    AddKeyValue(ObservableEventKeys::LevelNumber, Number(levelNumber));
    EventName = "video_ads_watch";
    return DesignEventExtended(*this);
}

DesignEventExtended DesignEventBasic::SetCustomEvent(const std::string& eventName,
                                                     const DesignEventValues* values) {
    // A null map leaves the present parameters as they are and only sets the name.
    if (values) {
        // Merging into a copy means that a conflict thrown halfway leaves both the parameters and
        // the name of this event unchanged.
        DesignEventValues merged = Values();
        for (const auto& [key, value] : *values) {
            // With a=1 present, giving b=2 and a=1 ends as a=1, b=2, since an equal repeat keeps
            // its place. Giving a=2 throws. An absent value and an empty text count as different.
            auto present = merged.find(key);
            if (present == merged.end())
                merged[key] = value;
            else if (present->second != value)
                throw std::invalid_argument("custom event '" + eventName + "' has two values for '" + key +
                                            "'");
        }
        ReplaceValues(std::move(merged));
    }
    EventName = eventName;
    return DesignEventExtended(*this);
}

// The base constructor makes an empty map first, which is dropped when the other event's map is
// taken over. The name is a copy, so renaming one event later does not touch the other.
DesignEventExtended::DesignEventExtended(const DesignEvent& from) {
    ShareValues(from);
    EventName = from.EventName;
}

// Reads the reachability at the time of the call, not when the event was built. It returns a
// reference to this event, so when chained on a temporary the result must be copied or used within
// the same expression.
DesignEventExtended& DesignEventExtended::AddConnectionStatus() {
    AddKeyValue("connection", std::string(ApplicationStatus::IsInternetReachable() ? "1" : "0"));
    return *this;
}

} // namespace Ostrel
