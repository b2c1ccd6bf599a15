#pragma once
#include <memory>
#include <vector>

#include "OstrelToolKit/Runtime/Core/Analytics/ITracker.h"

namespace Ostrel {

using TrackersList = std::vector<std::shared_ptr<ITracker>>;

// One list of trackers per kind of analytics event, each empty at first.
class AnalyticsTrackersHolder {
public:
    virtual ~AnalyticsTrackersHolder() = default;

    TrackersList LevelStartTrackers;
    TrackersList LevelCompleteTrackers;
    TrackersList LevelFailTrackers;
    TrackersList DesignEventsTrackers;
    TrackersList HardCurrencyTrackers;
    TrackersList SoftCurrencyTrackers;
    TrackersList CurrentBalanceTrackers;
    TrackersList RewardButtonAppearTrackers;
    TrackersList TutorialStepTrackers;
    TrackersList TutorialCompleteTrackers;
    TrackersList StageCompleteTrackers;
    TrackersList StageFailTrackers;
    TrackersList StageStartTrackers;
    TrackersList ExtraLevelCompleteTrackers;
    TrackersList ExtraLevelFailTrackers;
    TrackersList ExtraLevelStartTrackers;
    TrackersList LevelUpTrackers;
};

// The offline holder: a separate NoInternetTracker in every list but current
// balance and level up, which stay empty.
class NoInternetTrackersHolder : public AnalyticsTrackersHolder {
public:
    NoInternetTrackersHolder();
};

} // namespace Ostrel
