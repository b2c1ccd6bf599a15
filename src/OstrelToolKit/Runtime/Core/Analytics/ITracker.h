#pragma once
#include <string>

#include "OstrelToolKit/Runtime/Core/Analytics/DesignEvent.h"

namespace Ostrel {

// Sends a finished event to one outside service (or drops it).
class ITracker {
public:
    virtual ~ITracker() = default;
    virtual void TrackEvent(const DesignEvent& designEvent) = 0;
    // Namespace, a point, class name: what the analytics settings' names are matched in.
    virtual std::string FullTypeName() const = 0;

    static std::string FullName(const std::string& className) {
        return "Ostrel.OstrelToolKit.Runtime." + className;
    }
};

} // namespace Ostrel
