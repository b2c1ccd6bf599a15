/*
 * Decides when an interstitial may be shown. Bus events feed the state: an advert being hidden,
 * interstitial or rewarded, records its time and kind, and a level start records the level number.
 * The queries compare that state with the remote config values on each call, so a changed setting
 * counts from the next question. Play time is kept in the player prefs and so adds up across runs.
 */
#include "OstrelToolKit/Runtime/Core/Ads/AdsLimiter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsNameCreator.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsObserver.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/ObservableEventKeys.h"
#include "OstrelToolKit/Runtime/Core/RemoteConfigs/RemoteConfigValues.h"
#include "engine/PlayerPrefs.h"
#include "engine/WallClock.h"

namespace Ostrel {
namespace {
// A clock set back counts as no time passing: cool-downs run on, play time never drops.
double Now() {
    return engine::WallClock::SteadySeconds();
}
std::int64_t WholeSeconds(double seconds) {
    // Clamped before the cast, since converting a double that does not fit the integer is
    // undefined. The bound also leaves room to add a stored count without overflow.
    return static_cast<std::int64_t>(std::clamp(std::trunc(seconds), -1e12, 1e12));
}
std::string InterHidden() {
    return EventsNameCreator::GetName(AdTypes::Interstitial, AdActionsEnum::Hidden);
}
std::string RewardedHidden() {
    return EventsNameCreator::GetName(AdTypes::Rewarded, AdActionsEnum::Hidden);
}
std::string Start() {
    return EventsNameCreator::GetName(GameLoopEnum::Start);
}
} // namespace

// Virtual calls in a constructor reach this class's own steps, which is the class
// the toolkit makes.
AdsLimiter::AdsLimiter() {
    _lastAdIsInter = true;
    AdsLimiter::InitValues();
    AdsLimiter::InitEvents();
}

AdsLimiter::~AdsLimiter() {
    AdsLimiter::UnsubscribeEvents();
}

void AdsLimiter::InitValues() {
    // Backdated by one cool-down, so a fresh start waits about a second rather than a full
    // cool-down. With a cool-down of 30 the elapsed time begins at 30, which is not yet above 30,
    // and passes at 31.
    _lastAdTime = Now() - RemoteConfigValues::inters_cd();
    _startUpTime = Now();
}

void AdsLimiter::InitEvents() {
    auto& bus = EventsObserver::Instance();
    bus.SubscribeToEvent<&AdsLimiter::OnInterHiden>(InterHidden(), this);
    bus.SubscribeToEvent<&AdsLimiter::OnRewardedHiden>(RewardedHidden(), this);
    bus.SubscribeToEvent<&AdsLimiter::OnLevelStarted>(Start(), this);
}

void AdsLimiter::UnsubscribeEvents() {
    // The names and handlers here must mirror those in InitEvents. With no current bus there is
    // nothing to leave.
    if (auto* bus = EventsObserver::Current()) {
        bus->UnsubscribeFromEvent<&AdsLimiter::OnInterHiden>(InterHidden(), this);
        bus->UnsubscribeFromEvent<&AdsLimiter::OnRewardedHiden>(RewardedHidden(), this);
        bus->UnsubscribeFromEvent<&AdsLimiter::OnLevelStarted>(Start(), this);
    }
}

void AdsLimiter::OnInterHiden(ObservableData*) {
    _lastAdIsInter = true;
    _lastAdTime = Now();
}

void AdsLimiter::OnRewardedHiden(ObservableData*) {
    _lastAdIsInter = false;
    _lastAdTime = Now();
}

void AdsLimiter::OnLevelStarted(ObservableData* data) {
    _curLevel = PayloadReader::GetInt(data, ObservableEventKeys::LevelNumber);
}

std::int32_t AdsLimiter::_playedTime() {
    double now = Now();
    std::int64_t sum = engine::PlayerPrefs::GetInt(PlayedTimeKey, 0) + WholeSeconds(now - _startUpTime);
    // Limited to the 32-bit range before the narrowing below; a stored 100 plus 12.7 seconds gives
    // 112.
    sum = std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max());
    _startUpTime = now;
    engine::PlayerPrefs::SetInt(PlayedTimeKey, static_cast<std::int32_t>(sum));
    return static_cast<std::int32_t>(sum);
}

bool AdsLimiter::IsFirstInterAvaliable() {
    // Either the level or the play time opens the gate, not both. Until a level start arrives the
    // level is 0.
    if (RemoteConfigValues::inters_uselvls())
        return _curLevel >= RemoteConfigValues::inters_level();
    return _playedTime() >= RemoteConfigValues::inters_seconds();
}

bool AdsLimiter::IsInterOffCD() {
    std::int64_t seconds = WholeSeconds(Now() - _lastAdTime);
    std::int32_t coolDown =
        _lastAdIsInter ? RemoteConfigValues::inters_cd() : RemoteConfigValues::inters_cd_rv();
    // Strictly greater: a cool-down of 30 still blocks at 30.9 seconds, which truncates to 30.
    return seconds > coolDown;
}

bool AdsLimiter::CanShowInter() {
    // The first gate is asked first, and in play-time mode asking it also stores the play time,
    // even when the cool-down then refuses.
    return IsFirstInterAvaliable() && IsInterOffCD();
}
bool AdsLimiter::CanShowRW() {
    return true;
}
bool AdsLimiter::CanShowBanner() {
    return true;
}

} // namespace Ostrel
