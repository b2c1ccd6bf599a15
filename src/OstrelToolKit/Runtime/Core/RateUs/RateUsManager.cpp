/*
 * Decides when the rating dialog opens and passes top ratings on to the native review. The
 * constructor checks the launch count, then listens for win and fail events, which lead through
 * AutoShow to TryAutoShow. Both paths end in ShowRateUs, which builds the dialog from its
 * template, and the star count comes back to ProcessRateUsSubmit.
 */
#include "OstrelToolKit/Runtime/Core/RateUs/RateUsManager.h"

#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsNameCreator.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsObserver.h"
#include "OstrelToolKit/Runtime/Core/RateUs/RateUsView.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Template.h"

namespace Ostrel {
namespace {
std::string Win() {
    return EventsNameCreator::GetName(GameLoopEnum::Win);
}
std::string Fail() {
    return EventsNameCreator::GetName(GameLoopEnum::Fail);
}
} // namespace

RateUsManager::RateUsManager(RateUsSettings settings, std::shared_ptr<GameStatistic> gameStatistic)
    : _settings(std::move(settings)), _gameStatistic(std::move(gameStatistic)) {
    if (!_settings.IsEnabled)
        return;
    // Must be set before the launch check, because ShowRateUs gives up without a template.
    _viewPrefab = _settings.viewPrefab();
    std::int32_t launches = _gameStatistic->LaunchCount();
    // With NLaunchesToShow at 3, launches 3, 6 and 9 open the dialog. The test of the setting
    // comes first so that the modulo never divides by zero.
    if (_settings.NLaunchesToShow > 0 && launches > 0 && launches % _settings.NLaunchesToShow == 0)
        ShowRateUs(nullptr);
    EventsObserver::Instance().SubscribeToEvent<&RateUsManager::AutoShow>(Win(), this);
    EventsObserver::Instance().SubscribeToEvent<&RateUsManager::AutoShow>(Fail(), this);
    _subscribed = true;
}

RateUsManager::~RateUsManager() {
    auto* bus = EventsObserver::Current();
    if (_subscribed && bus) {
        bus->UnsubscribeFromEvent<&RateUsManager::AutoShow>(Win(), this);
        bus->UnsubscribeFromEvent<&RateUsManager::AutoShow>(Fail(), this);
    }
}

void RateUsManager::TryAutoShow() {
    if (!_settings.IsEnabled)
        return;
    std::int32_t level = _gameStatistic->SessionLevel();
    // Level 1 depends on its own setting and ignores AutoShow and NLevelToShow. The flag stored
    // here is read by IsFirstLevelShowed, not by this check.
    if (_settings.FirstLevelAutoShow && level == 1) {
        engine::PlayerPrefs::SetInt(RateUsFirstLevelShowed, 1);
        ShowRateUs(nullptr);
        return;
    }
    // With NLevelToShow at 3, levels 3 and 6 ask while 2, 4 and 5 do not. The zero test has to
    // stand before the modulo.
    if (!_settings.AutoShow || level < 2 || _settings.NLevelToShow == 0 ||
        level % _settings.NLevelToShow != 0)
        return;
    ShowRateUs(nullptr);
}

void RateUsManager::AutoShow(ObservableData*) {
    TryAutoShow();
}

void RateUsManager::ShowRateUs(std::function<void()> callback) {
    if (!_settings.IsEnabled)
        return;
    if (!_viewPrefab) {
        engine::Log::Warning("[RateUsManager] There is no rate-us dialog template");
        return;
    }
    auto* view = engine::Instantiate<RateUsView>(*_viewPrefab);
    if (!view) {
        engine::Log::Warning("[RateUsManager] The rate-us dialog template has no RateUsView");
        return;
    }
    // The lambda holds a plain this, so the manager must still exist when the dialog submits.
    view->Show([this](std::int32_t stars) { ProcessRateUsSubmit(stars); }, std::move(callback));
}

void RateUsManager::ProcessRateUsSubmit(std::int32_t starCount) {
    // Four stars or fewer end here; five raise the request that NativeRateUs listens for.
    if (starCount <= 4 || !_settings.IsEnabled)
        return;
    EventsObserver::Instance().RaiseEvent(EventsNameCreator::GetName(RateUsEnum::RequestNativeShow));
}

bool RateUsManager::IsFirstLevelShowed() const {
    if (engine::PlayerPrefs::GetInt(RateUsFirstLevelShowed, 0) == 1)
        return true;
    // A disabled feature counts as already shown, whatever is stored.
    return !_settings.IsEnabled;
}

} // namespace Ostrel
