/*
 * Keeps launch, level and play-time counters, partly in the player prefs and partly in memory for
 * the run. Game-loop events from the bus move the level state, while focus, quit and low-memory
 * signals give extra moments to save play time. All these handlers go through UpdatePlaytime,
 * which adds the time since the last saved point to the stored total, so little is lost if the app
 * is killed between them.
 */
#include "OstrelToolKit/Runtime/Core/Analytics/GameStatistic.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsNameCreator.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsObserver.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/ObservableEventKeys.h"
#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "engine/SaturatingAdd.h"
#include "engine/WallClock.h"

namespace Ostrel {
namespace {
// A clock set back counts as no time passing: no span goes negative or waits for the clock.
double Now() {
    return engine::WallClock::SteadySeconds();
}

// Whole seconds, fraction dropped, kept inside 32 bits.
std::int64_t WholeSeconds(double seconds) {
    double whole = std::trunc(seconds);
    // Limited before the cast, since converting a double that does not fit is undefined. The
    // result fits 32 bits, so callers can narrow it without loss.
    whole = std::clamp(whole, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                       static_cast<double>(std::numeric_limits<std::int32_t>::max()));
    return static_cast<std::int64_t>(whole);
}
} // namespace

GameStatistic::GameStatistic() {
    _previousLevelNumber = 0;
    // Counted once per constructed object, so a second instance in the same run would count as
    // another launch. The saturating add stops at the maximum instead of wrapping.
    SetLaunchCount(engine::SaturatingAdd(LaunchCount(), 1));
    _levelIndex = 1;
    auto& bus = EventsObserver::Instance();
    bus.SubscribeToEvent<&GameStatistic::LevelWin>(EventsNameCreator::GetName(GameLoopEnum::Win), this);
    bus.SubscribeToEvent<&GameStatistic::LevelFail>(EventsNameCreator::GetName(GameLoopEnum::Fail), this);
    bus.SubscribeToEvent<&GameStatistic::LevelStart>(EventsNameCreator::GetName(GameLoopEnum::Start), this);
    bus.SubscribeToEvent<&GameStatistic::LevelLeaved>(EventsNameCreator::GetName(GameLoopEnum::Leaved), this);
    // Gives a level that ends without a prior start event something to be measured from: the
    // creation of this object.
    _levelStartTime = Now();
    _lastPlaytimeUpdate = Now();
    _focusConnection =
        engine::Application::focusChanged().Connect([this](bool focused) { OnFocusChanged(focused); });
    _quitConnection = engine::Application::quitting().Connect([this] { OnQuit(); });
    _lowMemoryConnection = engine::Application::lowMemory().Connect([this] { OnLowMemory(); });
}

GameStatistic::~GameStatistic() {
    // Removes the same four pairs of name and handler that the constructor added. The application
    // signals need no step here, as their connections are members and end with the object.
    if (auto* bus = EventsObserver::Current()) {
        bus->UnsubscribeFromEvent<&GameStatistic::LevelWin>(EventsNameCreator::GetName(GameLoopEnum::Win),
                                                            this);
        bus->UnsubscribeFromEvent<&GameStatistic::LevelFail>(EventsNameCreator::GetName(GameLoopEnum::Fail),
                                                             this);
        bus->UnsubscribeFromEvent<&GameStatistic::LevelStart>(EventsNameCreator::GetName(GameLoopEnum::Start),
                                                              this);
        bus->UnsubscribeFromEvent<&GameStatistic::LevelLeaved>(
            EventsNameCreator::GetName(GameLoopEnum::Leaved), this);
    }
}

std::int32_t GameStatistic::LaunchCount() const {
    return engine::PlayerPrefs::GetInt(LaunchCountKey, 0);
}
void GameStatistic::SetLaunchCount(std::int32_t value) {
    engine::PlayerPrefs::SetInt(LaunchCountKey, value);
}
std::int32_t GameStatistic::LevelStartCount() const {
    return engine::PlayerPrefs::GetInt(LevelStartCountKey, 0);
}
void GameStatistic::SetLevelStartCount(std::int32_t value) {
    engine::PlayerPrefs::SetInt(LevelStartCountKey, value);
}
std::int32_t GameStatistic::LevelNumber() const {
    // Defaults to 1, not 0, so the first level start ever sees 1 as the previous level.
    return engine::PlayerPrefs::GetInt(LevelNumberKey, 1);
}
void GameStatistic::SetLevelNumber(std::int32_t value) {
    engine::PlayerPrefs::SetInt(LevelNumberKey, value);
}

std::int32_t GameStatistic::TotalPlayTimeSeconds() {
    // Must come before the read, or the answer would miss the time since the last save.
    UpdatePlaytime();
    return engine::PlayerPrefs::GetInt(TotalPlayTimeSecondsKey, 0);
}

std::int32_t GameStatistic::TimeSpendOnLevel() const {
    // Empty until a level starts, ends or is left. A start sets the end equal to the start, so
    // during a level the answer is 0 and not the running time.
    if (!_levelEndTime)
        return 0;
    return static_cast<std::int32_t>(WholeSeconds(*_levelEndTime - _levelStartTime));
}

void GameStatistic::UpdatePlaytime() {
    double now = Now();
    // A gap under one second returns below without moving the saved point, so frequent calls still
    // add up. Calls at 0.4, 0.8 and 1.2 seconds store nothing, nothing, then 1, and the point
    // moves to 1.2.
    std::int64_t seconds = WholeSeconds(now - _lastPlaytimeUpdate);
    // The fraction left over is dropped, not carried.
    if (seconds <= 0)
        return;
    // Summed in 64 bits so that a nearly full total cannot overflow before it is capped at the
    // 32-bit maximum.
    std::int64_t total = engine::PlayerPrefs::GetInt(TotalPlayTimeSecondsKey, 0) + seconds;
    total = std::min<std::int64_t>(total, std::numeric_limits<std::int32_t>::max());
    engine::PlayerPrefs::SetInt(TotalPlayTimeSecondsKey, static_cast<std::int32_t>(total));
    _lastPlaytimeUpdate = now;
}

void GameStatistic::LevelStart(ObservableData* data) {
    UpdatePlaytime();
    // Read everything first, so a bad payload changes nothing.
    std::int32_t levelNumber = PayloadReader::GetInt(data, ObservableEventKeys::LevelNumber);
    std::int32_t cycleNumber = PayloadReader::GetInt(data, ObservableEventKeys::LevelCycleNumber);
    std::optional<std::string> levelType = PayloadReader::GetText(data, ObservableEventKeys::LevelType);
    std::int32_t levelIndex = PayloadReader::GetInt(data, ObservableEventKeys::LevelIndex);

    SetLevelStartCount(engine::SaturatingAdd(LevelStartCount(), 1));
    // Has to be read before SetLevelNumber overwrites it. With 4 stored and a start for level 5,
    // the previous level becomes 4 and the stored one 5; a stored 0 makes the previous level 5,
    // the new level itself.
    std::int32_t stored = LevelNumber();
    _previousLevelNumber = stored != 0 ? stored : levelNumber;
    _levelCycleNumber = cycleNumber;
    _currentLevelType = std::move(levelType);
    _levelIndex = levelIndex;
    SetLevelNumber(levelNumber);
    _levelStartTime = Now();
    // Drops the end of the level before, which would otherwise lie ahead of the new start and give
    // a negative time.
    _levelEndTime = _levelStartTime;
}

void GameStatistic::LevelEnded() {
    UpdatePlaytime();
    // Wins and fails both count, so a level failed twice and then won adds 3.
    ++_sessionLevel;
    _levelEndTime = Now();
}

void GameStatistic::LevelWin(ObservableData*) {
    LevelEnded();
}
void GameStatistic::LevelFail(ObservableData*) {
    LevelEnded();
}

// Leaving closes the time measure like an end does, but does not raise the session level count.
void GameStatistic::LevelLeaved(ObservableData*) {
    UpdatePlaytime();
    _levelEndTime = Now();
}

// The flag is ignored: losing and gaining focus both save the time so far.
void GameStatistic::OnFocusChanged(bool) {
    UpdatePlaytime();
}
void GameStatistic::OnQuit() {
    UpdatePlaytime();
}
void GameStatistic::OnLowMemory() {
    UpdatePlaytime();
}

} // namespace Ostrel
