#pragma once
#include "OstrelToolKit/SDKImplementations/Placeholders/NothingTracker.h"

namespace Ostrel {

namespace TrackerNames {
inline constexpr char FBDesignEventTracker[] = "FBDesignEventTracker";
}

// Firebase's design events for games that use it; this build sends nothing.
class FBDesignEventTracker : public NothingTracker<TrackerNames::FBDesignEventTracker> {};

} // namespace Ostrel
