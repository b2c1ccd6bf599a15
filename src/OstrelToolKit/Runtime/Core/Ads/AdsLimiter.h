#pragma once
#include <cstdint>

#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsSubscriber.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/ObservableData.h"

namespace Ostrel {

// Interstitial pacing: the first one by play time or by level, then cool-downs
// after each advert that ends (interstitial or rewarded). Seconds are whole
// seconds of the wall clock's steady time, which a clock set back does not move.
class AdsLimiter : public EventsSubscriber {
public:
    AdsLimiter();
    ~AdsLimiter() override;

    virtual bool IsFirstInterAvaliable();
    virtual bool IsInterOffCD();
    virtual bool CanShowInter();
    virtual bool CanShowRW();
    virtual bool CanShowBanner();

    void OnInterHiden(ObservableData* data);
    void OnRewardedHiden(ObservableData* data);
    void OnLevelStarted(ObservableData* data);

    // The stored play time plus the whole seconds since the last read; every
    // read stores the sum and restarts the measure.
    std::int32_t _playedTime();

    inline static const char* PlayedTimeKey = "playedTime";

protected:
    virtual void InitValues();
    virtual void InitEvents();
    virtual void UnsubscribeEvents();

    double _startUpTime = 0;
    std::int32_t _curLevel = 0;
    bool _lastAdIsInter = true;
    double _lastAdTime = 0;
};

} // namespace Ostrel
