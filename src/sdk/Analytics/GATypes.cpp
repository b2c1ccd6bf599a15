/*
 * Turns the analytics enums into the texts that GameAnalytics writes into its event records. The
 * overloads share one pattern: a switch returns the name, and a value outside the named ones falls
 * through to its number. Renaming a text here changes what those records contain.
 */
#include "sdk/Analytics/GATypes.h"

namespace sdk {

std::string ToString(GAProgressionStatus status) {
    switch (status) {
    case GAProgressionStatus::Undefined:
        return "Undefined";
    case GAProgressionStatus::Start:
        return "Start";
    case GAProgressionStatus::Complete:
        return "Complete";
    case GAProgressionStatus::Fail:
        return "Fail";
    }
    // Reached only by a value cast from an unnamed number. The switch has no default, which lets a
    // compiler warn when a new enumerator lacks a case.
    return std::to_string(static_cast<int>(status));
}

std::string ToString(GAAdAction action) {
    switch (action) {
    case GAAdAction::Undefined:
        return "Undefined";
    case GAAdAction::Clicked:
        return "Clicked";
    case GAAdAction::Show:
        return "Show";
    case GAAdAction::FailedShow:
        return "FailedShow";
    case GAAdAction::RewardReceived:
        return "RewardReceived";
    case GAAdAction::Request:
        return "Request";
    case GAAdAction::Loaded:
        return "Loaded";
    }
    // An action cast from 7 comes out as "7".
    return std::to_string(static_cast<int>(action));
}

std::string ToString(GAAdType type) {
    switch (type) {
    case GAAdType::Undefined:
        return "Undefined";
    case GAAdType::RewardedVideo:
        return "RewardedVideo";
    case GAAdType::Interstitial:
        return "Interstitial";
    case GAAdType::Banner:
        return "Banner";
    }
    return std::to_string(static_cast<int>(type));
}

std::string ToString(GATrackingAuthorization answer) {
    switch (answer) {
    case GATrackingAuthorization::Authorized:
        return "Authorized";
    case GATrackingAuthorization::Denied:
        return "Denied";
    case GATrackingAuthorization::NotDetermined:
        return "NotDetermined";
    case GATrackingAuthorization::Restricted:
        return "Restricted";
    }
    // This enum sets no explicit numbers, so the fallback counts from Authorized = 0.
    return std::to_string(static_cast<int>(answer));
}

} // namespace sdk
