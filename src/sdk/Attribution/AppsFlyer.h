#pragma once
#include <string>
#include <utility>
#include <vector>

#include "sdk/Attribution/IAppsFlyerConversionData.h"

namespace sdk {

// Named text values of an in-app event, in the order given.
using AppsFlyerEventValues = std::vector<std::pair<std::string, std::string>>;

enum class AppsFlyerConversionAnswer { Success, Fail, None };

// Test scripting of the attribution stand-in. The defaults are what a player gets.
struct AppsFlyerScript {
    AppsFlyerConversionAnswer conversionAnswer = AppsFlyerConversionAnswer::Success;
    std::string conversionData = R"({"af_status":"Organic","is_first_launch":"true"})";
    std::string conversionError = "conversion data unavailable";
    // Time after StartSDK until the conversion callback; offline it waits for the network.
    int conversionDelayMs = 500;
    // Non-empty: InitSDK or StartSDK throw std::runtime_error with this text.
    std::string initError;
    std::string startError;
};

// Stand-in for the attribution service. Never touches the network; every call is
// recorded in the event log (the developer key never is).
class AppsFlyer {
public:
    static AppsFlyerScript& Script();

    static void SetIsDebug(bool isDebug);
    static bool IsDebug();
    // An empty developer key leaves the service uninitialised (logged). The listener
    // must outlive the service's callbacks; one that is an engine object destroyed
    // meanwhile is not called.
    static void InitSDK(const std::string& devKey, const std::string& appId,
                        IAppsFlyerConversionData* listener);
    static bool IsInitialized();
    // Starts the session; the conversion callback follows (see the script).
    static void StartSDK();
    static bool IsStarted();
    static void SendEvent(const std::string& eventName, const AppsFlyerEventValues& values = {});

    // A deep link opening the app: the listener hears the attribution (or its failure) now.
    static void DeliverAppOpenAttribution(const std::string& attributionData);
    static void DeliverAppOpenAttributionFailure(const std::string& error);
};

} // namespace sdk
