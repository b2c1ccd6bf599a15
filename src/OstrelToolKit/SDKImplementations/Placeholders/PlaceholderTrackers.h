#pragma once
#include "OstrelToolKit/Runtime/Core/Analytics/ITracker.h"

namespace Ostrel {

// Offline placeholder: the event is lost.
class NoInternetTracker : public ITracker {
public:
    void TrackEvent(const DesignEvent& designEvent) override;
    std::string FullTypeName() const override { return FullName("NoInternetTracker"); }
};

// What a list that names no working tracker gets: the event is dropped.
class DummyEventTracker : public ITracker {
public:
    void TrackEvent(const DesignEvent& designEvent) override;
    std::string FullTypeName() const override { return FullName("DummyEventTracker"); }
};

} // namespace Ostrel
