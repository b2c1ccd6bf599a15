#pragma once
#include <cstdint>
#include <string>

namespace Ostrel {

// The members of these enums make up the bus's event names, so their names are
// part of the protocol: never rename one.
enum class GameLoopEnum : std::int32_t {
    Start = 0,
    Win = 1,
    Fail = 2,
    Init = 3,
    Leaved = 4,
    RemoteConfigUpdated = 5,
    RemoteConfigInited = 6,
    PushNotification = 7
};

enum class AdTypes : std::int32_t { Banner = 0, Interstitial = 1, Rewarded = 2 };

enum class AdActionsEnum : std::int32_t {
    Undefined = 0,
    Clicked = 1,
    Shown = 2,
    Failed = 3,
    RewardRecieved = 4,
    Request = 5,
    Loaded = 6,
    Hidden = 7,
    AvailabilityStatus = 8,
    Watched = 9,
    Cancelled = 10,
    Updated = 11
};

enum class PushActionsEnum : std::int32_t {
    PushOpened = 0,
    PushReceived = 1,
    PushRegisteredSuccess = 2,
    PushRegisteredError = 3
};

enum class RateUsEnum : std::int32_t { RequestNativeShow = 0 };

// Member names; a value that is no member gives its decimal number.
std::string ToString(GameLoopEnum value);
std::string ToString(AdTypes value);
std::string ToString(AdActionsEnum value);
std::string ToString(PushActionsEnum value);
std::string ToString(RateUsEnum value);

} // namespace Ostrel
