/*
 * Turns game calls and advert events into analytics events and passes each to the trackers listed
 * for its kind. Level starts and finishes go two ways: first onto the bus, where other parts such
 * as the advert pacing react, then to the trackers as a built event with figures from
 * GameStatistic. Advert events come the other way, from bus subscriptions made in the constructor
 * and removed in the destructor. The tracker holder can be replaced at run time through
 * SetTrackers, and later events use the new lists.
 */
#include "OstrelToolKit/Runtime/Core/Analytics/AnalyticsManager.h"

#include "OstrelToolKit/Runtime/Core/Analytics/BalanceEvents.h"
#include "OstrelToolKit/Runtime/Core/Analytics/DesignEventBasic.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsNameCreator.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsObserver.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/ObservableEventKeys.h"
#include "OstrelToolKit/Runtime/Core/Utils/OstrelGamesLoger.h"

namespace Ostrel {
namespace {
// Carries a missing text as an empty std::any, so a reader of the payload can tell it from an
// empty string.
std::any TextValue(const std::optional<std::string>& text) {
    return text ? std::any(*text) : std::any();
}
} // namespace

// The holder given here serves until SetTrackers replaces it. Subscribing is left to the body,
// when both members that the handlers use are set.
AnalyticsManager::AnalyticsManager(std::shared_ptr<GameStatistic> gameStatistics,
                                   std::shared_ptr<AnalyticsTrackersHolder> trackers)
    : _trackers(std::move(trackers)), _gameStatistics(std::move(gameStatistics)) {
    Subscribe(true);
}

AnalyticsManager::~AnalyticsManager() {
    Subscribe(false);
}

// One list of hooks serves both directions, so each handler added in the constructor is also
// removed in the destructor.
void AnalyticsManager::Subscribe(bool subscribe) {
    // Teardown asks for the current bus, which may be null, and then there is nothing to remove.
    EventsObserver* bus = subscribe ? &EventsObserver::Instance() : EventsObserver::Current();
    if (!bus)
        return;
    // The handler is a template argument of the bus methods, and so of this lambda too. It cannot
    // be deduced from the call, which is why the lines below name operator() outright.
    auto hook = [&]<auto Handler>(AdTypes type, AdActionsEnum action) {
        std::string name = EventsNameCreator::GetName(type, action);
        if (subscribe)
            bus->SubscribeToEvent<Handler>(name, this);
        else
            bus->UnsubscribeFromEvent<Handler>(name, this);
    };
    hook.template operator()<&AnalyticsManager::OnInterstitialShown>(AdTypes::Interstitial,
                                                                     AdActionsEnum::Shown);
    hook.template operator()<&AnalyticsManager::OnInterstitialHidden>(AdTypes::Interstitial,
                                                                      AdActionsEnum::Hidden);
    hook.template operator()<&AnalyticsManager::OnInterstitialAvailabilityStatus>(
        AdTypes::Interstitial, AdActionsEnum::AvailabilityStatus);
    hook.template operator()<&AnalyticsManager::OnRewardedShown>(AdTypes::Rewarded, AdActionsEnum::Shown);
    hook.template operator()<&AnalyticsManager::OnRewardedHidden>(AdTypes::Rewarded, AdActionsEnum::Hidden);
    hook.template operator()<&AnalyticsManager::OnRewardedAvailabilityStatus>(
        AdTypes::Rewarded, AdActionsEnum::AvailabilityStatus);
}

// Swaps the whole holder and marks the manager ready. The send methods use the holder without a
// null test, so it must not be null.
void AnalyticsManager::SetTrackers(std::shared_ptr<AnalyticsTrackersHolder> trackers) {
    _trackers = std::move(trackers);
    _isReady = true;
}

// Trackers are called one after another in list order, all with the same event object.
void AnalyticsManager::Send(const TrackersList& trackers, const DesignEvent& designEvent) {
    for (const auto& tracker : trackers)
        tracker->TrackEvent(designEvent);
}

// The new level's figures come from the caller, while the start count and the previous level
// number come from GameStatistic.
void AnalyticsManager::SendLevelStart(std::int32_t levelNumber, std::int32_t cycleNumber,
                                      std::int32_t levelIndex, const std::string& levelType) {
    // AdsLimiter reads LevelNumber from this payload as an int to learn the current level, so the
    // key and the type must stay as they are.
    ObservableData payload{{ObservableEventKeys::LevelNumber, levelNumber},
                           {ObservableEventKeys::LevelCycleNumber, cycleNumber},
                           {ObservableEventKeys::LevelIndex, levelIndex},
                           {ObservableEventKeys::LevelType, levelType}};
    EventsObserver::Instance().RaiseEvent(EventsNameCreator::GetName(GameLoopEnum::Start), &payload);

    DesignEventBasic builder;
    // GameStatistic is read only after RaiseEvent has returned. The builder takes the level type
    // before cycle and index, unlike the payload above, and the compiler would not notice two
    // swapped ints.
    auto event = builder.SetLevelStartEvent(levelNumber, _gameStatistics->LevelStartCount(), levelType,
                                            cycleNumber, levelIndex, _gameStatistics->PreviousLevelNumber());
    Send(_trackers->LevelStartTrackers, event);
}

void AnalyticsManager::SendLevelCompleted() {
    SendLevelFinished(true);
}
void AnalyticsManager::SendLevelFailed() {
    SendLevelFinished(false);
}

// Takes no level data from the caller: everything describes the level that GameStatistic holds, so
// the start must have been recorded there for the figures to fit.
void AnalyticsManager::SendLevelFinished(bool completed) {
    const GameStatistic& stats = *_gameStatistics;
    ObservableData payload{{ObservableEventKeys::LevelNumber, stats.LevelNumber()},
                           {ObservableEventKeys::LevelCycleNumber, stats.LevelCycleNumber()},
                           {ObservableEventKeys::LevelIndex, stats.LevelIndex()},
                           {ObservableEventKeys::LevelType, TextValue(stats.CurrentLevelType())}};
    // AdManager's automatic interstitial listens for these two events, so its request can go out
    // before the trackers get the finish event.
    EventsObserver::Instance().RaiseEvent(
        EventsNameCreator::GetName(completed ? GameLoopEnum::Win : GameLoopEnum::Fail), &payload);

    auto result = completed ? DesignEventEnums::LevelResult::Win : DesignEventEnums::LevelResult::Lose;
    DesignEventBasic builder;
    // Read from GameStatistic again after the bus call, not taken from the payload. The result
    // text is "Win" or "Lose".
    auto event = builder.SetLevelFinishEvent(stats.LevelNumber(), stats.LevelStartCount(),
                                             stats.CurrentLevelType(), stats.LevelCycleNumber(),
                                             stats.LevelIndex(), stats.TimeSpendOnLevel(), ToString(result));
    // Completed and failed levels have separate tracker lists, so a tracker that should see both
    // must be in both.
    Send(completed ? _trackers->LevelCompleteTrackers : _trackers->LevelFailTrackers, event);
}

void AnalyticsManager::SendTutorialStep(const std::optional<std::string>& tutorialName,
                                        const std::optional<std::string>& step) {
    DesignEventBasic builder;
    Send(_trackers->TutorialStepTrackers, builder.SetTutorialStepEvent(tutorialName, step));
}

void AnalyticsManager::SendTutorialCompleted() {
    DesignEventBasic builder;
    // The null pointer means that this event carries no values of its own.
    Send(_trackers->TutorialCompleteTrackers, builder.SetCustomEvent("tutorial_complete", nullptr));
}

// Shared by the three stage events, which differ only in event name and tracker list. Nothing is
// raised on the bus for stages.
void AnalyticsManager::SendStage(const char* eventName, const TrackersList& list,
                                 const std::optional<std::string>& stageName, std::int32_t stageNumber) {
    // Numbers travel as text, so stage 4 is sent as "4". The values are passed by address and stay
    // alive until Send has returned.
    DesignEventValues values{{ObservableEventKeys::StageName, stageName},
                             {ObservableEventKeys::StageNumber, std::to_string(stageNumber)}};
    DesignEventBasic builder;
    Send(list, builder.SetCustomEvent(eventName, &values));
}

void AnalyticsManager::SendStageStart(const std::optional<std::string>& stageName, std::int32_t stageNumber) {
    SendStage("stage_start", _trackers->StageStartTrackers, stageName, stageNumber);
}
void AnalyticsManager::SendStageComplete(const std::optional<std::string>& stageName,
                                         std::int32_t stageNumber) {
    SendStage("stage_complete", _trackers->StageCompleteTrackers, stageName, stageNumber);
}
void AnalyticsManager::SendStageFail(const std::optional<std::string>& stageName, std::int32_t stageNumber) {
    SendStage("stage_fail", _trackers->StageFailTrackers, stageName, stageNumber);
}

// The counterpart of SendStage for extra levels, with its own keys. Extra levels raise no game
// loop event, so they neither change the level in AdsLimiter nor start an automatic interstitial.
void AnalyticsManager::SendExtraLevel(const char* eventName, const TrackersList& list,
                                      const std::optional<std::string>& levelName, std::int32_t levelNumber) {
    DesignEventValues values{{ObservableEventKeys::ExtraLevelName, levelName},
                             {ObservableEventKeys::ExtraLevelNumber, std::to_string(levelNumber)}};
    DesignEventBasic builder;
    Send(list, builder.SetCustomEvent(eventName, &values));
}

void AnalyticsManager::SendExtraLevelStart(const std::optional<std::string>& levelName,
                                           std::int32_t levelNumber) {
    SendExtraLevel("extra_level_start", _trackers->ExtraLevelStartTrackers, levelName, levelNumber);
}
void AnalyticsManager::SendExtraLevelComplete(const std::optional<std::string>& levelName,
                                              std::int32_t levelNumber) {
    SendExtraLevel("extra_level_complete", _trackers->ExtraLevelCompleteTrackers, levelName, levelNumber);
}
void AnalyticsManager::SendExtraLevelFailed(const std::optional<std::string>& levelName,
                                            std::int32_t levelNumber) {
    SendExtraLevel("extra_level_failed", _trackers->ExtraLevelFailTrackers, levelName, levelNumber);
}

// The placement is sent just as the caller gives it, without the prefix that AdManager adds to its
// requests.
void AnalyticsManager::SendRewardButtonAppear(const std::optional<std::string>& adPlacement) {
    DesignEventValues values{{ObservableEventKeys::AdPlacement, adPlacement}};
    DesignEventBasic builder;
    Send(_trackers->RewardButtonAppearTrackers, builder.SetCustomEvent("reward_button_appear", &values));
}

// Both currencies share this path. The type chooses the event name and the text value, the caller
// chooses the list, and the two must agree, as they do in the two public methods below.
void AnalyticsManager::SendCurrencyTransition(CurrencyType type, const TrackersList& list,
                                              const CurrencyAnalyticsData& data) {
    bool soft = type == CurrencyType::Soft;
    // A change of 0 is logged and dropped. Negative amounts do pass, since only 0 is tested.
    if (data.CurrencyChangeValue == 0) {
        OstrelGamesLoger::DebugLog(std::string(soft ? "Soft" : "Hard") +
                                   " currency change value is 0. No need to send currency transition event");
        return;
    }
    // With 100 at hand and 50 earned, the change value is "50", the initial amount "100" and the
    // transition type "Income".
    DesignEventValues values{
        {ObservableEventKeys::CurrencyType, ToString(type)},
        {ObservableEventKeys::CurrencyName, data.CurrencyName},
        {ObservableEventKeys::CurrencyChangeValue, std::to_string(data.CurrencyChangeValue)},
        {ObservableEventKeys::CurrencyInitialAmount, std::to_string(data.CurrencyInitialAmount)},
        {ObservableEventKeys::CurrencyPlacement, data.Place},
        {ObservableEventKeys::CurrencyTransitionType, ToString(data.TransactionType)}};
    // The accrual keys are added only when details were attached, so their absence shows that none
    // were given.
    if (const auto& accrual = data.CurrencyAccrualData) {
        values["accrual_name"] = accrual->Name;
        values["accrual_amount"] = std::to_string(accrual->Amount);
        values["accrual_source"] = accrual->Source;
        values["accrual_type"] = ToString(accrual->AccrualType);
    }
    DesignEventBasic builder;
    Send(list,
         builder.SetCustomEvent(soft ? "soft_currency_transition" : "hard_currency_transition", &values));
}

void AnalyticsManager::SendSoftCurrencyTransition(const CurrencyAnalyticsData& data) {
    SendCurrencyTransition(CurrencyType::Soft, _trackers->SoftCurrencyTrackers, data);
}
void AnalyticsManager::SendHardCurrencyTransition(const CurrencyAnalyticsData& data) {
    SendCurrencyTransition(CurrencyType::Hard, _trackers->HardCurrencyTrackers, data);
}

// The map becomes the event's values as it is. With no builder involved, the event type itself
// sets the shape, as in SendLevelUp.
void AnalyticsManager::SendCurrentBalance(const std::map<std::string, std::string>& data) {
    CurrentBalanceEvent event;
    event.SetValues(data);
    Send(_trackers->CurrentBalanceTrackers, event);
}

// Sends the level together with the balance. It does not touch the bus, so other parts do not
// learn of the level-up from here.
void AnalyticsManager::SendLevelUp(std::int32_t level, const std::map<std::string, std::string>& balance) {
    LevelUpEvent event;
    event.SetValues(level, balance);
    Send(_trackers->LevelUpTrackers, event);
}

// For events without a method of their own. The pointer may be null for an event with no values,
// as SendTutorialCompleted also does.
void AnalyticsManager::SendDesignEvent(const std::string& eventName, const DesignEventValues* values) {
    DesignEventBasic builder;
    Send(_trackers->DesignEventsTrackers, builder.SetCustomEvent(eventName, values));
}

// Takes an event the caller has already built and sends it on unchanged.
void AnalyticsManager::SendDesignEvent(const DesignEvent& designEvent) {
    Send(_trackers->DesignEventsTrackers, designEvent);
}

// Goes to the given tracker alone and leaves the holder's lists aside.
void AnalyticsManager::SendDesignEvent(const DesignEvent& designEvent, ITracker& tracker) {
    tracker.TrackEvent(designEvent);
}

// The advert handlers end in this method or the two below. They all use the design event list and
// add the connection status just before sending, which the other events here do not get.
void AnalyticsManager::AdStarted(AdTypes type, ObservableData* data) {
    DesignEventBasic builder;
    auto event = builder.SetVideoAdsStarted(
        ToString(type), PayloadReader::GetText(data, ObservableEventKeys::AdPlacement), true);
    Send(_trackers->DesignEventsTrackers, event.AddConnectionStatus());
}

// Reports whether an advert could be had for the placement; both facts come from the payload of
// the bus event.
void AnalyticsManager::AdAvailable(AdTypes type, ObservableData* data) {
    auto placement = PayloadReader::GetText(data, ObservableEventKeys::AdPlacement);
    bool available = PayloadReader::GetBool(data, ObservableEventKeys::AdAvailabilityStatus);
    DesignEventBasic builder;
    auto event = builder.SetVideoAdsAvailableEvent(ToString(type), placement, available);
    Send(_trackers->DesignEventsTrackers, event.AddConnectionStatus());
}

void AnalyticsManager::AdWatched(AdTypes type, ObservableData* data) {
    auto placement = PayloadReader::GetText(data, ObservableEventKeys::AdPlacement);
    // A Hidden event without a watch result counts as Watched, so whoever raises it must set the
    // key if the advert ended in another way.
    AdActionsEnum result = PayloadReader::Has(data, ObservableEventKeys::AdWatchResult)
                               ? PayloadReader::GetAdAction(data, ObservableEventKeys::AdWatchResult)
                               : AdActionsEnum::Watched;
    DesignEventBasic builder;
    // The level number is the one GameStatistic holds when the advert closes, not when it was
    // requested.
    auto event = builder.SetVideoAdsWatched(ToString(type), placement, _gameStatistics->LevelNumber(),
                                            ToString(result));
    Send(_trackers->DesignEventsTrackers, event.AddConnectionStatus());
}

// The bus payload does not say which kind of advert it was, so each kind has its own handler that
// adds the type.
void AnalyticsManager::OnInterstitialShown(ObservableData* data) {
    AdStarted(AdTypes::Interstitial, data);
}
void AnalyticsManager::OnInterstitialHidden(ObservableData* data) {
    AdWatched(AdTypes::Interstitial, data);
}
void AnalyticsManager::OnInterstitialAvailabilityStatus(ObservableData* data) {
    AdAvailable(AdTypes::Interstitial, data);
}
void AnalyticsManager::OnRewardedShown(ObservableData* data) {
    AdStarted(AdTypes::Rewarded, data);
}
// AdsLimiter listens to this same event to start the cool-down that follows a rewarded advert.
void AnalyticsManager::OnRewardedHidden(ObservableData* data) {
    AdWatched(AdTypes::Rewarded, data);
}
void AnalyticsManager::OnRewardedAvailabilityStatus(ObservableData* data) {
    AdAvailable(AdTypes::Rewarded, data);
}

} // namespace Ostrel
