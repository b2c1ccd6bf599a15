/*
 * Turns enum values into their member names by using the number as an index into a table. Each
 * table must follow the numeric order of its enum, since nothing here checks that the two agree.
 */
#include "OstrelToolKit/Runtime/Core/EventsObserver/EventEnums.h"

#include <array>
#include <string_view>

namespace Ostrel {
namespace {
// The index stays signed until it has been tested, so a negative value is caught before the
// conversion to size_t. With kAdTypes, 2 gives "Rewarded", while 3 and -1 give "3" and "-1".
template <std::size_t N, class E> std::string NameOf(const std::array<std::string_view, N>& names, E value) {
    auto index = static_cast<std::int32_t>(value);
    if (index >= 0 && static_cast<std::size_t>(index) < N)
        return std::string(names[static_cast<std::size_t>(index)]);
    return std::to_string(index);
}

// RemoteConfigUpdated is 5 and so stands sixth; a new member needs its name at the matching place
// and a larger array size.
constexpr std::array<std::string_view, 8> kGameLoop{
    "Start",           "Win", "Fail", "Init", "Leaved", "RemoteConfigUpdated", "RemoteConfigInited",
    "PushNotification"};
constexpr std::array<std::string_view, 3> kAdTypes{"Banner", "Interstitial", "Rewarded"};
constexpr std::array<std::string_view, 12> kAdActions{
    "Undefined",          "Clicked", "Shown",     "Failed", "RewardRecieved", "Request", "Loaded", "Hidden",
    "AvailabilityStatus", "Watched", "Cancelled", "Updated"};
constexpr std::array<std::string_view, 4> kPushActions{"PushOpened", "PushReceived", "PushRegisteredSuccess",
                                                       "PushRegisteredError"};
constexpr std::array<std::string_view, 1> kRateUs{"RequestNativeShow"};
} // namespace

std::string ToString(GameLoopEnum value) {
    return NameOf(kGameLoop, value);
}
std::string ToString(AdTypes value) {
    return NameOf(kAdTypes, value);
}
std::string ToString(AdActionsEnum value) {
    return NameOf(kAdActions, value);
}
std::string ToString(PushActionsEnum value) {
    return NameOf(kPushActions, value);
}
std::string ToString(RateUsEnum value) {
    return NameOf(kRateUs, value);
}

} // namespace Ostrel
