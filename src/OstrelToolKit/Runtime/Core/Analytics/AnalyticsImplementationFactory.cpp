/*
 * Builds the lists that decide which trackers hear each kind of analytics event. The settings give
 * lists of enum members for the current platform; each member's name is looked up in the full type
 * names of a fixed registry, and the matches fill the list of the same name in a new holder. The
 * trackers are shared between lists and holders, while a list with no match gets a dummy of its
 * own, so no list built here is empty.
 */
#include "OstrelToolKit/Runtime/Core/Analytics/AnalyticsImplementationFactory.h"

#include "OstrelToolKit/Runtime/Data/AnalyticsSettings.h"
#include "OstrelToolKit/SDKImplementations/AppsFlyer/AppsFlyerDesignEventsTracker.h"
#include "OstrelToolKit/SDKImplementations/GameAnalytics/GATrackers.h"
#include "OstrelToolKit/SDKImplementations/Placeholders/PlaceholderTrackers.h"

namespace Ostrel {

// A tracker class missing from this registry cannot be chosen by the settings. The reference stays
// valid after the call because the list is a function static.
const TrackersList& AnalyticsImplementationFactory::TrackersImplementations() {
    // Stateless, so one set serves every run.
    static const TrackersList registry{
        std::make_shared<GADesignEventTracker>(), std::make_shared<GALevelFailTracker>(),
        std::make_shared<GALevelFinishTracker>(), std::make_shared<GALevelStartTracker>(),
        std::make_shared<AppsFlyerDesignEventsTracker>()};
    return registry;
}

TrackersList
AnalyticsImplementationFactory::CreateTrackersFromSettings(const std::vector<TrackersEnum>& trackersEnums,
                                                           const TrackersList& trackersImplementations) {
    TrackersList result;
    // The outer loop over the members sets the order, and the registry's order decides between
    // several matches of one member. Nothing removes duplicates: a tracker matched by two entries
    // is in the result twice, and AnalyticsManager::Send then calls it twice for one event.
    for (TrackersEnum member : trackersEnums) {
        std::string name = ToString(member);
        // The match is a substring test, so a name that is part of several type names picks all of
        // those trackers. Renaming a tracker class can therefore break its link to the settings.
        for (const auto& tracker : trackersImplementations)
            if (tracker->FullTypeName().find(name) != std::string::npos)
                result.push_back(tracker);
    }
    // Keeps the list usable when the settings name nothing or nothing matches.
    if (result.empty())
        result.push_back(std::make_shared<DummyEventTracker>());
    return result;
}

std::shared_ptr<AnalyticsTrackersHolder>
AnalyticsImplementationFactory::CreateTrackersList(const AnalyticsSettings& settings) {
    // Both references are only read during this call; the holder gets its own lists of shared
    // pointers.
    const TrackersEnumHolder& lists = settings.GetTrackersFromCurrentPlatform();
    const TrackersList& registry = TrackersImplementations();
    auto holder = std::make_shared<AnalyticsTrackersHolder>();
    // Each kind of event needs its own line here; a list in the holder that is not assigned would
    // miss even the dummy tracker.
    holder->LevelStartTrackers = CreateTrackersFromSettings(lists.LevelStartTrackers, registry);
    holder->LevelCompleteTrackers = CreateTrackersFromSettings(lists.LevelCompleteTrackers, registry);
    holder->LevelFailTrackers = CreateTrackersFromSettings(lists.LevelFailTrackers, registry);
    holder->DesignEventsTrackers = CreateTrackersFromSettings(lists.DesignEventsTrackers, registry);
    holder->HardCurrencyTrackers = CreateTrackersFromSettings(lists.HardCurrencyTrackers, registry);
    holder->SoftCurrencyTrackers = CreateTrackersFromSettings(lists.SoftCurrencyTrackers, registry);
    holder->CurrentBalanceTrackers = CreateTrackersFromSettings(lists.CurrentBalanceTrackers, registry);
    holder->RewardButtonAppearTrackers =
        CreateTrackersFromSettings(lists.RewardButtonAppearTrackers, registry);
    holder->TutorialStepTrackers = CreateTrackersFromSettings(lists.TutorialStepTrackers, registry);
    holder->TutorialCompleteTrackers = CreateTrackersFromSettings(lists.TutorialCompleteTrackers, registry);
    holder->StageCompleteTrackers = CreateTrackersFromSettings(lists.StageCompleteTrackers, registry);
    holder->StageFailTrackers = CreateTrackersFromSettings(lists.StageFailTrackers, registry);
    holder->StageStartTrackers = CreateTrackersFromSettings(lists.StageStartTrackers, registry);
    holder->ExtraLevelCompleteTrackers =
        CreateTrackersFromSettings(lists.ExtraLevelCompleteTrackers, registry);
    holder->ExtraLevelFailTrackers = CreateTrackersFromSettings(lists.ExtraLevelFailTrackers, registry);
    holder->ExtraLevelStartTrackers = CreateTrackersFromSettings(lists.ExtraLevelStartTrackers, registry);
    holder->LevelUpTrackers = CreateTrackersFromSettings(lists.LevelUpTrackers, registry);
    return holder;
}

} // namespace Ostrel
