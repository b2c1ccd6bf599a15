#pragma once
#include "OstrelToolKit/Runtime/Core/Analytics/ITracker.h"

namespace Ostrel {

// A tracker of an SDK this build does not call: the event goes nowhere. The
// class name is what the analytics settings' names are matched against.
template <const char* ClassName> class NothingTracker : public ITracker {
public:
    void TrackEvent(const DesignEvent&) override {}
    std::string FullTypeName() const override { return FullName(ClassName); }
};

} // namespace Ostrel
