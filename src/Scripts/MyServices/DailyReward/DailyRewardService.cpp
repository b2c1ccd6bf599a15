#include "Scripts/MyServices/DailyReward/DailyRewardService.h"

#include "Scripts/Configs/DailyRewardPackConfig.h"
#include "Scripts/Data/DailyRewardData.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/Infrastructure/IUpdateEventSource.h"
#include "Scripts/MyServices/Screens/ScreensService.h"
#include "Scripts/UI/Screens/DailyRewardScreen/DailyRewardScreen.h"
#include "engine/Culture.h"
#include "engine/Log.h"
#include "engine/WallClock.h"

namespace {
// A record and a configuration to stand in when none is handed over.
::DailyRewardData& SpareData() {
    static ::DailyRewardData data;
    return data;
}
const ::DailyRewardPackConfig& SpareConfig() {
    static const ::DailyRewardPackConfig config;
    return config;
}
} // namespace

DailyRewardService::DailyRewardService(CoroutineRunnerRef gameBootstrapper,
                                       ::DailyRewardData* dailyRewardData,
                                       const ::DailyRewardPackConfig* dailyRewardPackConfig)
    : _gameBootstrapper(gameBootstrapper), _dailyRewardData(dailyRewardData ? dailyRewardData : &SpareData()),
      _dailyRewardPackConfig(dailyRewardPackConfig ? dailyRewardPackConfig : &SpareConfig()) {
    // A saved day outside the calendar (the calendar got shorter) starts it again.
    const int days = static_cast<int>(_dailyRewardPackConfig->dayConfigs.size());
    if (_dailyRewardData->dayCounter < 1 || (days > 0 && _dailyRewardData->dayCounter > days))
        _dailyRewardData->dayCounter = 1;

    LocalDate parsed;
    if (DateTimeHelper::TryParse(_dailyRewardData->todayDate, engine::CultureInfo::Current(), parsed))
        _todayDateTime = parsed;
    else
        ResetTodayDate();
    StartCountdown();

    if (auto* source = dynamic_cast<IUpdateEventSource*>(_gameBootstrapper.Owner()))
        _timerTick = source->UpdateEvent().Connect([this] { TimerTick(); });
}

void DailyRewardService::ResetTodayDate() {
    _todayDateTime = DateTimeHelper::Today();
    _dailyRewardData->todayDate = DateTimeHelper::ToText(_todayDateTime, engine::CultureInfo::Current());
}

void DailyRewardService::StartCountdown() {
    _nextDaySeconds = DateTimeHelper::ToUtcSeconds(_todayDateTime, 1);
    UpdateTimer();
}

void DailyRewardService::UpdateTimer() {
    // Read from the device's clock, so a changed time scale, a long frame or a night in the
    // background cannot make the countdown drift from the real midnight.
    _currentTimer = static_cast<float>(_nextDaySeconds - engine::WallClock::NowSeconds());
}

void DailyRewardService::TimerTick() {
    UpdateTimer();
    if (_currentTimer >= 0)
        return;
    // A clock beyond the range of local dates has no next midnight: the calendar moved on
    // once and waits until the clock reads as a local date again.
    if (_clockOutOfRange &&
        DateTimeHelper::ToUtcSeconds(DateTimeHelper::Today(), 1) <= engine::WallClock::NowSeconds())
        return;
    MoveToNextDay();
    _clockOutOfRange = _currentTimer < 0;
}

int DailyRewardService::NextDay(int dayCounter) const {
    const int days = static_cast<int>(_dailyRewardPackConfig->dayConfigs.size());
    return dayCounter >= days ? 1 : dayCounter + 1;
}

void DailyRewardService::MoveToNextDay() {
    _dailyRewardData->dayCounter = NextDay(_dailyRewardData->dayCounter);
    ResetTodayDate();
    _dailyRewardData->claimedToday = false;
    StartCountdown();
    engine::Log::Warning(MoveToNextDayMessage);

    auto* screens = AllServices::Container().Single<ScreensService>();
    DailyRewardScreen* screen = nullptr;
    if (screens && screens->TryGet<DailyRewardScreen>(ScreenID::DailyRewardsScreen, screen)) {
        screen->UpdateItems();
        // The new day can be claimed at once, without opening the screen again.
        screen->UpdateButtons();
    }
}
