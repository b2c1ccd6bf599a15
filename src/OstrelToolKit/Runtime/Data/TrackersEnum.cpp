/*
 * Translates between tracker values and their names through one constant table, searched linearly
 * in both directions. ToString falls back to digits for a value outside the table, while
 * TrackersEnumFromName reports an unknown name as nullopt and leaves the reaction to its caller.
 */
#include "OstrelToolKit/Runtime/Data/TrackersEnum.h"

#include <utility>

namespace Ostrel {
namespace {
// Builds both halves of an entry from one token, so the text cannot differ from the enumerator's
// spelling, and a name that is no enumerator fails to compile.
#define OSTREL_TRACKER(name)                                                                                 \
    { TrackersEnum::name, #name }
// A new enumerator needs a line here too. Without one it still compiles, but ToString gives its
// number and TrackersEnumFromName does not find it. The order of the lines is free, as values and
// names are unique.
const std::pair<TrackersEnum, const char*> Names[] = {
    OSTREL_TRACKER(DTDCustomEventTracker),
    OSTREL_TRACKER(DTDHardCurrencyTracker),
    OSTREL_TRACKER(DTDLevelCompleteTracker),
    OSTREL_TRACKER(DTDLevelFailTracker),
    OSTREL_TRACKER(DTDLevelStartTracker),
    OSTREL_TRACKER(DTDLevelUpTracker),
    OSTREL_TRACKER(DTDSendCurrentBalance),
    OSTREL_TRACKER(DTDSoftCurrencyTracker),
    OSTREL_TRACKER(DTDTutorialCompleteTracker),
    OSTREL_TRACKER(DTDTutorialStepTracker),
    OSTREL_TRACKER(AppsFlyerDesignEventsTracker),
    OSTREL_TRACKER(DummyEventTracker),
    OSTREL_TRACKER(FBDesignEventTracker),
    OSTREL_TRACKER(GADesignEventTracker),
    OSTREL_TRACKER(GALevelFailTracker),
    OSTREL_TRACKER(GALevelFinishTracker),
    OSTREL_TRACKER(GALevelStartTracker),
    OSTREL_TRACKER(NoInternetTracker),
    OSTREL_TRACKER(QuorvelDesignEventTracker),
    OSTREL_TRACKER(QuorvelExtraLevelCompleteTracker),
    OSTREL_TRACKER(QuorvelExtraLevelFailTracker),
    OSTREL_TRACKER(QuorvelExtraLevelStartTracker),
    OSTREL_TRACKER(QuorvelHardCurrencyTracker),
    OSTREL_TRACKER(QuorvelLevelFailTracker),
    OSTREL_TRACKER(QuorvelLevelFinishTracker),
    OSTREL_TRACKER(QuorvelLevelStartTracker),
    OSTREL_TRACKER(QuorvelRewardButtonAppearTracker),
    OSTREL_TRACKER(QuorvelSoftCurrencyTracker),
    OSTREL_TRACKER(QuorvelStageCompleteTracker),
    OSTREL_TRACKER(QuorvelStageFailTracker),
    OSTREL_TRACKER(QuorvelStageStartTracker),
    OSTREL_TRACKER(QuorvelTutorialCompleteTracker),
    OSTREL_TRACKER(QuorvelTutorialStepTracker),
};
#undef OSTREL_TRACKER
} // namespace

std::string ToString(TrackersEnum value) {
    for (const auto& [member, name] : Names)
        if (member == value)
            return name;
    // Digits do not convert back: a value of 5 gives "5", and TrackersEnumFromName("5") is
    // nullopt.
    return std::to_string(static_cast<std::int32_t>(value));
}

std::optional<TrackersEnum> TrackersEnumFromName(const std::string& name) {
    // Compares the characters, not the pointers, since name is a std::string; the match is exact
    // and case-sensitive.
    for (const auto& [member, memberName] : Names)
        if (name == memberName)
            return member;
    return std::nullopt;
}

} // namespace Ostrel
