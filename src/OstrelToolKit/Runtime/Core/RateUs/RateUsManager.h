#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "OstrelToolKit/Runtime/Core/Analytics/GameStatistic.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsSubscriber.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/ObservableData.h"
#include "OstrelToolKit/Runtime/Data/SettingsSections.h"

namespace engine {
class Template;
}

namespace Ostrel {

// When to ask for a rating: every n-th launch, the first finished level of a
// run, every n-th finished level from the second on.
class RateUsManager : public EventsSubscriber {
public:
    RateUsManager(RateUsSettings settings, std::shared_ptr<GameStatistic> gameStatistic);
    ~RateUsManager() override;

    void ShowRateUs(std::function<void()> callback);
    void TryAutoShow();
    void AutoShow(ObservableData* data);
    void ProcessRateUsSubmit(std::int32_t starCount);
    bool IsFirstLevelShowed() const;

    inline static const char* RateUsFirstLevelShowed = "rate_us_first_level_show";

private:
    RateUsSettings _settings;
    std::shared_ptr<GameStatistic> _gameStatistic;
    const engine::Template* _viewPrefab = nullptr;
    bool _subscribed = false;
};

} // namespace Ostrel
