#pragma once
#include "OstrelToolKit/Runtime/Core/Analytics/ITracker.h"

namespace Ostrel {

// An attribution in-app event named after the event, with its parameters as
// text values. Absent values are left out: the service takes text only.
class AppsFlyerDesignEventsTracker : public ITracker {
public:
    void TrackEvent(const DesignEvent& designEvent) override;
    std::string FullTypeName() const override { return FullName("AppsFlyerDesignEventsTracker"); }
};

} // namespace Ostrel
