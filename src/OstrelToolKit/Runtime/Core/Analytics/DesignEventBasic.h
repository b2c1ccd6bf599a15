#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "OstrelToolKit/Runtime/Core/Analytics/DesignEvent.h"

namespace Ostrel {

class DesignEventExtended;

// Builds the toolkit's events: each builder fills this event's parameters and
// name and returns an event made from it.
class DesignEventBasic : public DesignEvent {
public:
    DesignEventExtended SetLevelStartEvent(std::int32_t levelNumber, std::int32_t levelStartCount,
                                           const std::optional<std::string>& levelType,
                                           std::int32_t cycleNumber, std::int32_t levelIndex,
                                           std::int32_t previousLevelNumber);
    DesignEventExtended SetLevelFinishEvent(std::int32_t levelNumber, std::int32_t levelStartCount,
                                            const std::optional<std::string>& levelType,
                                            std::int32_t cycleNumber, std::int32_t levelIndex,
                                            std::int32_t timeInSeconds, const std::string& result);
    DesignEventExtended SetTutorialStepEvent(const std::optional<std::string>& tutorialName,
                                             const std::optional<std::string>& step);
    DesignEventExtended SetVideoAdsStarted(const std::string& adType,
                                           const std::optional<std::string>& adPlacement, bool isStarted);
    DesignEventExtended SetVideoAdsAvailableEvent(const std::string& adType,
                                                  const std::optional<std::string>& adPlacement,
                                                  bool isAvailable);
    DesignEventExtended SetVideoAdsWatched(const std::string& adType,
                                           const std::optional<std::string>& adPlacement,
                                           std::int32_t levelNumber, const std::string& result);
    // The builder's present entries followed by the given ones. A key given with
    // another value than the one present throws std::invalid_argument.
    DesignEventExtended SetCustomEvent(const std::string& eventName, const DesignEventValues* values);

    // "{0}_level_{1}"; an absent type leaves the end empty.
    static std::string LevelName(std::int32_t levelNumber, const std::optional<std::string>& levelType);
};

// An event made from another, sharing its parameter map.
class DesignEventExtended : public DesignEvent {
public:
    explicit DesignEventExtended(const DesignEvent& from);
    // "connection": "1" when the internet is reachable, else "0".
    DesignEventExtended& AddConnectionStatus();
};

} // namespace Ostrel
