/*
 * Fills the lists of the offline holder.
 */
#include "OstrelToolKit/Runtime/Core/Analytics/AnalyticsTrackersHolder.h"

#include "OstrelToolKit/SDKImplementations/Placeholders/PlaceholderTrackers.h"

namespace Ostrel {

NoInternetTrackersHolder::NoInternetTrackersHolder() {
    // The loop goes over pointers so that the members themselves are filled and not copies. A list
    // missing from this set stays empty offline.
    for (TrackersList* list :
         {&LevelStartTrackers, &LevelCompleteTrackers, &LevelFailTrackers, &DesignEventsTrackers,
          &HardCurrencyTrackers, &SoftCurrencyTrackers, &RewardButtonAppearTrackers, &TutorialStepTrackers,
          &TutorialCompleteTrackers, &StageCompleteTrackers, &StageFailTrackers, &StageStartTrackers,
          &ExtraLevelCompleteTrackers, &ExtraLevelFailTrackers, &ExtraLevelStartTrackers})
        list->push_back(std::make_shared<NoInternetTracker>());
}

} // namespace Ostrel
