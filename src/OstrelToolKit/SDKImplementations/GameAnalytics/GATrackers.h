#pragma once
#include "OstrelToolKit/Runtime/Core/Analytics/ITracker.h"

namespace Ostrel {

// A design event with every parameter as a custom field, not merged with the
// service's global fields.
class GADesignEventTracker : public ITracker {
public:
    void TrackEvent(const DesignEvent& designEvent) override;
    std::string FullTypeName() const override { return FullName("GADesignEventTracker"); }
};

// Progression events "World" / level number / "Phase". Which one is decided by
// the list the settings put the tracker in, not by the event. They need
// "level_number" (and "level_time" for finish and fail): std::out_of_range otherwise.
class GALevelStartTracker : public ITracker {
public:
    void TrackEvent(const DesignEvent& designEvent) override;
    std::string FullTypeName() const override { return FullName("GALevelStartTracker"); }
};

class GALevelFinishTracker : public ITracker {
public:
    void TrackEvent(const DesignEvent& designEvent) override;
    std::string FullTypeName() const override { return FullName("GALevelFinishTracker"); }
};

class GALevelFailTracker : public ITracker {
public:
    void TrackEvent(const DesignEvent& designEvent) override;
    std::string FullTypeName() const override { return FullName("GALevelFailTracker"); }
};

} // namespace Ostrel
