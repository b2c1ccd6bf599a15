/*
 * Links a bus request for the native review to whichever IRateUs implementation is held at that
 * moment. The constructor's implementation serves until SetImplementation replaces it.
 */
#include "OstrelToolKit/Runtime/Core/RateUs/NativeRateUs.h"

#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsNameCreator.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsObserver.h"

namespace Ostrel {

NativeRateUs::NativeRateUs(std::shared_ptr<IRateUs> implementation)
    : _rateUsImplementation(std::move(implementation)) {
    EventsObserver::Instance().SubscribeToEvent<&NativeRateUs::OnNativeRequested>(
        EventsNameCreator::GetName(RateUsEnum::RequestNativeShow), this);
}

NativeRateUs::~NativeRateUs() {
    // Current can be null during teardown, and the removal is then skipped.
    if (auto* bus = EventsObserver::Current())
        bus->UnsubscribeFromEvent<&NativeRateUs::OnNativeRequested>(
            EventsNameCreator::GetName(RateUsEnum::RequestNativeShow), this);
}

void NativeRateUs::SetImplementation(std::shared_ptr<IRateUs> rateUs) {
    _rateUsImplementation = std::move(rateUs);
    // Readiness means a replacement has been handed over; the constructor leaves it false.
    _isReady = true;
}

void NativeRateUs::ShowNativeRateUs() {
    // With no implementation held, a request does nothing.
    if (_rateUsImplementation)
        _rateUsImplementation->ShowRateUS();
}

void NativeRateUs::OnNativeRequested(ObservableData*) {
    ShowNativeRateUs();
}

} // namespace Ostrel
