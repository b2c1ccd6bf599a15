/*
 * Declares the entry point through which game code reports progress, currency and advert activity.
 * The public senders take plain values, and the bus handlers take an ObservableData payload; both
 * lead to DesignEvent objects that go to ITracker lists. The lists come from the shared
 * AnalyticsTrackersHolder and the level details from the shared GameStatistic. The private helpers
 * are shared by groups of senders and differ in the event name, list or advert type they are
 * given.
 */
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "OstrelToolKit/Runtime/Core/Analytics/AnalyticsEnums.h"
#include "OstrelToolKit/Runtime/Core/Analytics/AnalyticsTrackersHolder.h"
#include "OstrelToolKit/Runtime/Core/Analytics/DesignEvent.h"
#include "OstrelToolKit/Runtime/Core/Analytics/GameStatistic.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsSubscriber.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/ObservableData.h"
#include "OstrelToolKit/Runtime/Core/Infastructure/IReadyCheck.h"

namespace Ostrel {

// Turns the game's progress calls and the advert events into analytics events
// and hands each to every tracker of its kind's list, in order. The level
// senders raise their bus event first, so the statistics see the change.
class AnalyticsManager : public EventsSubscriber, public IReadyCheck {
public:
    AnalyticsManager(std::shared_ptr<GameStatistic> gameStatistics,
                     std::shared_ptr<AnalyticsTrackersHolder> trackers);
    // Only this manager's references are dropped here; a holder or statistics object that has
    // another owner lives on.
    ~AnalyticsManager() override;

    void SetTrackers(std::shared_ptr<AnalyticsTrackersHolder> trackers);
    bool IsReady() const override { return _isReady; }

    void SendLevelStart(std::int32_t levelNumber, std::int32_t cycleNumber, std::int32_t levelIndex,
                        const std::string& levelType);
    // Takes no level arguments. GameStatistic keeps the details from the last Start event, and
    // before one the level type is absent and the cycle number is 0.
    void SendLevelCompleted();
    void SendLevelFailed();
    // Either text may be absent; the event builder keeps such a key and passes it on without a
    // value.
    void SendTutorialStep(const std::optional<std::string>& tutorialName,
                          const std::optional<std::string>& step);
    void SendTutorialCompleted();
    void SendStageStart(const std::optional<std::string>& stageName, std::int32_t stageNumber);
    void SendStageComplete(const std::optional<std::string>& stageName, std::int32_t stageNumber);
    void SendStageFail(const std::optional<std::string>& stageName, std::int32_t stageNumber);
    void SendExtraLevelStart(const std::optional<std::string>& levelName, std::int32_t levelNumber);
    void SendExtraLevelComplete(const std::optional<std::string>& levelName, std::int32_t levelNumber);
    void SendExtraLevelFailed(const std::optional<std::string>& levelName, std::int32_t levelNumber);
    void SendRewardButtonAppear(const std::optional<std::string>& adPlacement);
    void SendSoftCurrencyTransition(const CurrencyAnalyticsData& data);
    void SendHardCurrencyTransition(const CurrencyAnalyticsData& data);
    // With NoInternetTrackersHolder the balance list is empty, so no tracker is there to receive
    // this event.
    void SendCurrentBalance(const std::map<std::string, std::string>& data);
    void SendLevelUp(std::int32_t level, const std::map<std::string, std::string>& balance);
    // A custom event to the design-event trackers; no map means no parameters.
    void SendDesignEvent(const std::string& eventName, const DesignEventValues* values);
    void SendDesignEvent(const DesignEvent& designEvent);
    // The tracker comes by reference, so it cannot be null and need not belong to any list.
    void SendDesignEvent(const DesignEvent& designEvent, ITracker& tracker);

    // Bus handlers of the advert adapter's events.
    void OnInterstitialShown(ObservableData* data);
    void OnInterstitialHidden(ObservableData* data);
    void OnInterstitialAvailabilityStatus(ObservableData* data);
    void OnRewardedShown(ObservableData* data);
    void OnRewardedHidden(ObservableData* data);
    void OnRewardedAvailabilityStatus(ObservableData* data);

private:
    // Static, so it can reach no member: the caller has to pick the list that fits the event.
    static void Send(const TrackersList& trackers, const DesignEvent& designEvent);
    void SendLevelFinished(bool completed);
    // The name and the list are separate arguments and nothing ties them together, so each caller
    // must pass a matching pair.
    void SendStage(const char* eventName, const TrackersList& list,
                   const std::optional<std::string>& stageName, std::int32_t stageNumber);
    void SendExtraLevel(const char* eventName, const TrackersList& list,
                        const std::optional<std::string>& levelName, std::int32_t levelNumber);
    void SendCurrencyTransition(CurrencyType type, const TrackersList& list,
                                const CurrencyAnalyticsData& data);
    void AdStarted(AdTypes type, ObservableData* data);
    void AdAvailable(AdTypes type, ObservableData* data);
    void AdWatched(AdTypes type, ObservableData* data);
    void Subscribe(bool subscribe);

    bool _isReady = false;
    std::shared_ptr<AnalyticsTrackersHolder> _trackers;
    // Shared ownership matters here: GameStatistic leaves the bus only in its destructor, so it
    // keeps counting until its last owner lets go.
    std::shared_ptr<GameStatistic> _gameStatistics;
};

} // namespace Ostrel
