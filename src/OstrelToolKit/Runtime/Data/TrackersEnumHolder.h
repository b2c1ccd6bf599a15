#pragma once
#include <vector>

#include "OstrelToolKit/Runtime/Data/TrackersEnum.h"
#include "engine/Json.h"

namespace Ostrel {

// Which trackers receive each kind of analytics event, as the analytics settings
// name them.
struct TrackersEnumHolder {
    std::vector<TrackersEnum> LevelStartTrackers;
    std::vector<TrackersEnum> LevelCompleteTrackers;
    std::vector<TrackersEnum> LevelFailTrackers;
    std::vector<TrackersEnum> DesignEventsTrackers;
    std::vector<TrackersEnum> HardCurrencyTrackers;
    std::vector<TrackersEnum> SoftCurrencyTrackers;
    std::vector<TrackersEnum> CurrentBalanceTrackers;
    std::vector<TrackersEnum> RewardButtonAppearTrackers;
    std::vector<TrackersEnum> TutorialStepTrackers;
    std::vector<TrackersEnum> TutorialCompleteTrackers;
    std::vector<TrackersEnum> StageCompleteTrackers;
    std::vector<TrackersEnum> StageFailTrackers;
    std::vector<TrackersEnum> StageStartTrackers;
    std::vector<TrackersEnum> ExtraLevelCompleteTrackers;
    std::vector<TrackersEnum> ExtraLevelFailTrackers;
    std::vector<TrackersEnum> ExtraLevelStartTrackers;
    std::vector<TrackersEnum> LevelUpTrackers;
};

// JSON: one list per field name; entries are stored numbers or member names.
// Throws for a name that is no member.
void to_json(engine::Json& j, const TrackersEnumHolder& h);
void from_json(const engine::Json& j, TrackersEnumHolder& h);

} // namespace Ostrel
