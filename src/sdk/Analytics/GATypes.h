#pragma once
#include <string>

namespace sdk {

enum class GAProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };

// Numbers above Loaded are passed on as they are; the service has no names for them.
enum class GAAdAction {
    Undefined = 0,
    Clicked = 1,
    Show = 2,
    FailedShow = 3,
    RewardReceived = 4,
    Request = 5,
    Loaded = 6
};

enum class GAAdType { Undefined = 0, RewardedVideo = 1, Interstitial = 2, Banner = 3 };

// The four answers of the iPhone tracking-authorisation prompt.
enum class GATrackingAuthorization { Authorized, Denied, NotDetermined, Restricted };

std::string ToString(GAProgressionStatus status);
std::string ToString(GAAdAction action); // a number for unnamed actions
std::string ToString(GAAdType type);
std::string ToString(GATrackingAuthorization answer);

// Receives the answer of the tracking-authorisation prompt.
class IGATrackingAuthorizationListener {
public:
    virtual ~IGATrackingAuthorizationListener() = default;
    virtual void OnTrackingAuthorized() = 0;
    virtual void OnTrackingDenied() = 0;
    virtual void OnTrackingNotDetermined() = 0;
    virtual void OnTrackingRestricted() = 0;
};

} // namespace sdk
