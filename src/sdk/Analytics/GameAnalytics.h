#pragma once
#include <map>
#include <optional>
#include <string>

#include "engine/Json.h"
#include "sdk/Analytics/GATypes.h"
#include "sdk/Analytics/GameAnalyticsSettings.h"

namespace sdk {

// Test scripting of the analytics stand-in. The defaults are what a player gets.
struct GameAnalyticsScript {
    // Online time from Initialize until the remote values are ready.
    int remoteConfigsDelayMs = 1500;
    // The remote values never arrive (a service that is down).
    bool remoteConfigsNeverReady = false;
    // Replaces "remote_config.json" when set.
    std::optional<std::map<std::string, std::string>> remoteValues;
    // The answer of the iPhone tracking prompt and how long the player takes.
    GATrackingAuthorization trackingAnswer = GATrackingAuthorization::Authorized;
    int trackingAnswerDelayMs = 0;
    // Frames between Initialize and IsInitializationCalled turning true.
    int initializationDelayFrames = 0;
    // Non-empty: Initialize throws std::runtime_error with this text.
    std::string initializeError;
};

// Stand-in for the analytics service: settings, initialisation, progression,
// design and advert events and the remote values. Never touches the network;
// every call is recorded in the event log (keys never are).
class GameAnalytics {
public:
    static constexpr const char* RemoteConfigFileName = "remote_config.json";

    static GameAnalyticsSettings& Settings();
    static GameAnalyticsScript& Script();

    // The iPhone tracking prompt; the listener hears one of the four answers,
    // inside the call or after the scripted delay. A listener that is an engine
    // object destroyed meanwhile is not called.
    static void RequestTrackingAuthorization(IGATrackingAuthorizationListener* listener);

    static void Initialize();
    static bool IsInitializationCalled();

    // Progression with up to three parts; a later part needs the earlier ones.
    // customFields is a JSON object (null for none).
    static void NewProgressionEvent(GAProgressionStatus status, const std::string& progression01,
                                    const std::string& progression02 = "",
                                    const std::string& progression03 = "",
                                    const engine::OrderedJson& customFields = nullptr,
                                    bool mergeFields = false);
    static void NewDesignEvent(const std::string& eventName,
                               const engine::OrderedJson& customFields = nullptr, bool mergeFields = false);
    static void NewAdEvent(GAAdAction action, GAAdType type, const std::string& adSdkName,
                           const std::string& adPlacement);

    // Advert impression reports of the mediation are forwarded from now on.
    static void SubscribeToImpressionReports();
    static bool IsSubscribedToImpressionReports();

    // Remote values: ready a moment of online time after Initialize, never offline.
    static bool IsRemoteConfigsReady();
    // The remote text for key; defaultValue (which may be none) when there is none or
    // the values are not ready.
    static std::optional<std::string>
    GetRemoteConfigsValueAsString(const std::string& key,
                                  std::optional<std::string> defaultValue = std::nullopt);
};

} // namespace sdk
