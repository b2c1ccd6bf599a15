#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Ostrel {

// Names of tracker classes, stored by value in the analytics settings. The values
// are fixed, not ordinals: never renumber one.
enum class TrackersEnum : std::int32_t {
    DTDCustomEventTracker = 99660204,
    DTDHardCurrencyTracker = 576413733,
    DTDLevelCompleteTracker = 281728680,
    DTDLevelFailTracker = 186647500,
    DTDLevelStartTracker = 1306727243,
    DTDLevelUpTracker = 594533254,
    DTDSendCurrentBalance = 66530333,
    DTDSoftCurrencyTracker = 930340268,
    DTDTutorialCompleteTracker = 1044284146,
    DTDTutorialStepTracker = 1489890260,
    AppsFlyerDesignEventsTracker = 1866364436,
    DummyEventTracker = 1739974963,
    FBDesignEventTracker = 688108261,
    GADesignEventTracker = 1446381564,
    GALevelFailTracker = 613684303,
    GALevelFinishTracker = 138813668,
    GALevelStartTracker = 685160795,
    NoInternetTracker = 1816235781,
    QuorvelDesignEventTracker = 1066145098,
    QuorvelExtraLevelCompleteTracker = 793121740,
    QuorvelExtraLevelFailTracker = 1436705024,
    QuorvelExtraLevelStartTracker = 1762296994,
    QuorvelHardCurrencyTracker = 379165515,
    QuorvelLevelFailTracker = 1561413368,
    QuorvelLevelFinishTracker = 1318038374,
    QuorvelLevelStartTracker = 583287750,
    QuorvelRewardButtonAppearTracker = 1297809923,
    QuorvelSoftCurrencyTracker = 1596347813,
    QuorvelStageCompleteTracker = 1751926389,
    QuorvelStageFailTracker = 1868712139,
    QuorvelStageStartTracker = 1039850282,
    QuorvelTutorialCompleteTracker = 833205160,
    QuorvelTutorialStepTracker = 907998543
};

// The member's name; a value that is no member gives its decimal digits.
std::string ToString(TrackersEnum value);
// The member with this name, if any.
std::optional<TrackersEnum> TrackersEnumFromName(const std::string& name);

} // namespace Ostrel
