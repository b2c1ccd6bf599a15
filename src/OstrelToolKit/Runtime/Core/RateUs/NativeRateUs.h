/*
 * Keeps a replaceable review implementation that can be run by a direct call or through a bus
 * handler, and reports ready once it has been replaced.
 */
#pragma once
#include <memory>

#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsSubscriber.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/ObservableData.h"
#include "OstrelToolKit/Runtime/Core/Infastructure/IReadyCheck.h"
#include "OstrelToolKit/Runtime/Core/RateUs/IRateUs.h"

namespace Ostrel {

// Runs the store's review when a five-star rating arrives on the bus.
class NativeRateUs : public EventsSubscriber, public IReadyCheck {
public:
    explicit NativeRateUs(std::shared_ptr<IRateUs> implementation);
    ~NativeRateUs() override;

    void SetImplementation(std::shared_ptr<IRateUs> rateUs);
    bool IsReady() const override { return _isReady; }
    void ShowNativeRateUs();
    void OnNativeRequested(ObservableData* data);

    // Refers to the member itself, so a kept reference shows later replacements and must not
    // outlive this object.
    const std::shared_ptr<IRateUs>& Implementation() const { return _rateUsImplementation; }

private:
    std::shared_ptr<IRateUs> _rateUsImplementation;
    bool _isReady = false;
};

} // namespace Ostrel
