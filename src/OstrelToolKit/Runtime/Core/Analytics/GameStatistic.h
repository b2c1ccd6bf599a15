#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsSubscriber.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/ObservableData.h"
#include "engine/Event.h"

namespace Ostrel {

// Launch, level and play-time counters, learnt from the bus's game-loop events
// and the app's focus, quit and low-memory notifications. Times are the wall
// clock's steady seconds: daylight saving never shifts a measure, and a clock set
// back counts as no time passing.
class GameStatistic : public EventsSubscriber {
public:
    GameStatistic();
    ~GameStatistic() override;

    // Stored across runs.
    std::int32_t LaunchCount() const;
    void SetLaunchCount(std::int32_t value);
    std::int32_t LevelStartCount() const;
    void SetLevelStartCount(std::int32_t value);
    std::int32_t LevelNumber() const;
    void SetLevelNumber(std::int32_t value);
    // Adds the play time due, then answers.
    std::int32_t TotalPlayTimeSeconds();

    // This run only.
    std::int32_t SessionLevel() const { return _sessionLevel; }
    std::int32_t LevelIndex() const { return _levelIndex; }
    std::int32_t LevelCycleNumber() const { return _levelCycleNumber; }
    // None until the first "Start" of the run.
    const std::optional<std::string>& CurrentLevelType() const { return _currentLevelType; }
    std::int32_t PreviousLevelNumber() const { return _previousLevelNumber; }
    // Whole seconds from the last level start (or creation) to the last level end; 0 before any end.
    std::int32_t TimeSpendOnLevel() const;

    void UpdatePlaytime();

    void LevelStart(ObservableData* data);
    void LevelWin(ObservableData* data);
    void LevelFail(ObservableData* data);
    void LevelLeaved(ObservableData* data);
    void OnFocusChanged(bool focused);
    void OnQuit();
    void OnLowMemory();

    inline static const std::string LaunchCountKey = "LaunchCount";
    inline static const std::string LevelStartCountKey = "LevelStartCount";
    inline static const std::string LevelNumberKey = "LevelNumber";
    inline static const std::string TotalPlayTimeSecondsKey = "TotalPlayTimeSeconds";

private:
    void LevelEnded();

    std::int32_t _sessionLevel = 0;
    std::int32_t _levelIndex = 1;
    std::int32_t _levelCycleNumber = 0;
    std::optional<std::string> _currentLevelType;
    std::int32_t _previousLevelNumber = 0;
    double _levelStartTime = 0;
    std::optional<double> _levelEndTime;
    double _lastPlaytimeUpdate = 0;
    engine::ScopedConnection _focusConnection;
    engine::ScopedConnection _quitConnection;
    engine::ScopedConnection _lowMemoryConnection;
};

} // namespace Ostrel
