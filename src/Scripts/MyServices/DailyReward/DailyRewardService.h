#pragma once
#include "Scripts/Infrastructure/ICoroutineRunner.h"
#include "Scripts/Infrastructure/Service.h"
#include "Scripts/MyServices/DailyReward/DateTimeHelper.h"
#include "engine/Event.h"

struct DailyRewardData;
struct DailyRewardPackConfig;

// Keeps the reward calendar of the saved game: the day the player is on, whether today's
// reward was claimed and the date that counts as today. At the next local midnight it moves
// the calendar on by one day.
class DailyRewardService : public Service {
public:
    static constexpr const char* MoveToNextDayMessage = "Move to next day";

    // Reads "today" from the saved record (today itself when it does not parse in the current
    // culture) and hangs the timer tick on the boot object's per-frame event.
    DailyRewardService(CoroutineRunnerRef gameBootstrapper, ::DailyRewardData* dailyRewardData,
                       const ::DailyRewardPackConfig* dailyRewardPackConfig);

    // Today's local date becomes the date that counts as today, also in the saved record.
    void ResetTodayDate();
    // Once past the next day's midnight, moves the calendar on by one day.
    void TimerTick();
    // Seconds left until the next day.
    float CurrentTimer() const { return _currentTimer; }

    ::DailyRewardData& DailyRewardData() { return *_dailyRewardData; }
    const ::DailyRewardPackConfig& DailyRewardPackConfig() const { return *_dailyRewardPackConfig; }
    const LocalDate& TodayDateTime() const { return _todayDateTime; }
    // The calendar's day after `dayCounter`: 1 again after the last configured day.
    int NextDay(int dayCounter) const;

private:
    void MoveToNextDay();
    // The countdown runs to the local midnight that ends the day counted as today.
    void StartCountdown();
    void UpdateTimer();

    CoroutineRunnerRef _gameBootstrapper;
    ::DailyRewardData* _dailyRewardData;
    const ::DailyRewardPackConfig* _dailyRewardPackConfig;
    LocalDate _todayDateTime;
    double _nextDaySeconds = 0;
    float _currentTimer = 0;
    bool _clockOutOfRange = false;
    engine::ScopedConnection _timerTick;
};
