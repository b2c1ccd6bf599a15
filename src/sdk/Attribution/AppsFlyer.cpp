/*
 * Plays the attribution service inside the process: calls change one state held by the engine, are
 * written to the event log and may end in a listener callback. The order is InitSDK with a key,
 * then StartSDK, which launches DeliverConversion once, then SendEvent. Calls out of order are
 * recorded with a reason and otherwise ignored, while the scripted errors are thrown. Callbacks
 * reach the listener through LiveListener, so an engine object that is gone is skipped.
 */
#include "sdk/Attribution/AppsFlyer.h"

#include <memory>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "sdk/Common/SdkEventLog.h"

namespace sdk {
namespace {
constexpr const char* Service = "AppsFlyer";

// One instance serves all the static methods through State(). StartSDK requires initialized, and
// SendEvent marks its record as rejected until started is set.
struct AppsFlyerState {
    AppsFlyerScript script;
    bool isDebug = false;
    bool initialized = false;
    bool started = false;
    std::string appId;
    IAppsFlyerConversionData* listener = nullptr;
    std::shared_ptr<const bool> listenerAlive; // set when the listener is an engine object
};

AppsFlyerState& State() {
    return engine::Engine::Instance().System<AppsFlyerState>();
}

bool Online() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

// The token is looked at before the raw pointer is handed out. A listener that is not an engine
// object has no token, so a non-null pointer is returned as it is.
IAppsFlyerConversionData* LiveListener() {
    auto& s = State();
    if (!s.listener || (s.listenerAlive && !*s.listenerAlive))
        return nullptr;
    return s.listener;
}

// The conversion data comes from the network: it waits for enough online time.
engine::Task<> DeliverConversion(int delayMs) {
    // Only frames found online count. With a delay of 500 ms, 300 ms online followed by 10 s
    // offline still leaves 200 ms to wait. Unscaled time keeps the wait independent of the game's
    // time scale.
    double waitedMs = 0;
    // The second test matters once the time is used up, or with a delay of 0: being offline still
    // holds the answer back.
    while (waitedMs < delayMs || !Online()) {
        co_await engine::Yield();
        if (Online())
            waitedMs += engine::Engine::Instance().Clock().unscaledDeltaTime * 1000.0;
    }
    // Script and listener are read after the wait, so a change made meanwhile counts: an answer
    // set to None now delivers nothing, and a listener given by a later InitSDK is the one called.
    auto& s = State();
    auto* listener = LiveListener();
    if (s.script.conversionAnswer == AppsFlyerConversionAnswer::Success) {
        // Recorded before the callback, so whatever the listener logs comes after it.
        SdkEventLog::Record(Service, "ConversionDataSuccess", {{"data", s.script.conversionData}});
        if (listener)
            listener->OnConversionDataSuccess(s.script.conversionData);
    } else if (s.script.conversionAnswer == AppsFlyerConversionAnswer::Fail) {
        SdkEventLog::Record(Service, "ConversionDataFail", {{"error", s.script.conversionError}});
        if (listener)
            listener->OnConversionDataFail(s.script.conversionError);
    }
}
} // namespace

AppsFlyerScript& AppsFlyer::Script() {
    return State().script;
}

void AppsFlyer::SetIsDebug(bool isDebug) {
    State().isDebug = isDebug;
    SdkEventLog::Record(Service, "SetIsDebug", {{"isDebug", isDebug}});
}

bool AppsFlyer::IsDebug() {
    return State().isDebug;
}

void AppsFlyer::InitSDK(const std::string& devKey, const std::string& appId,
                        IAppsFlyerConversionData* listener) {
    auto& s = State();
    engine::OrderedJson args = {
        {"devKeySet", !devKey.empty()}, {"appId", appId}, {"listener", listener != nullptr}};
    // The scripted failure comes before any change of state, so an earlier successful InitSDK
    // stays in force.
    if (!s.script.initError.empty()) {
        args["error"] = s.script.initError;
        SdkEventLog::Record(Service, "InitSDK", args);
        throw std::runtime_error(s.script.initError);
    }
    if (devKey.empty()) {
        args["rejected"] = "empty developer key";
        SdkEventLog::Record(Service, "InitSDK", args);
        engine::Log::Warning("[AppsFlyer] InitSDK without a developer key; the service stays off");
        return;
    }
    // A repeated call replaces the app id and listener but leaves started alone, so it does not
    // begin a new session.
    s.initialized = true;
    s.appId = appId;
    s.listener = listener;
    // dynamic_cast of a null pointer gives null, so no listener and a listener outside the
    // engine's objects both end up without a token.
    auto* object = dynamic_cast<engine::Object*>(listener);
    s.listenerAlive = object ? object->AliveToken() : nullptr;
    SdkEventLog::Record(Service, "InitSDK", args);
}

bool AppsFlyer::IsInitialized() {
    return State().initialized;
}

void AppsFlyer::StartSDK() {
    auto& s = State();
    // Tested first, so the scripted error is thrown even when the service is not initialised or
    // already started.
    if (!s.script.startError.empty()) {
        SdkEventLog::Record(Service, "StartSDK", {{"error", s.script.startError}});
        throw std::runtime_error(s.script.startError);
    }
    if (!s.initialized) {
        SdkEventLog::Record(Service, "StartSDK", {{"rejected", "not initialised"}});
        engine::Log::Warning("[AppsFlyer] StartSDK before InitSDK; nothing started");
        return;
    }
    // Without this return a second StartSDK would launch another DeliverConversion and the
    // listener could hear the conversion twice.
    if (s.started) {
        SdkEventLog::Record(Service, "StartSDK", {{"repeated", true}});
        return;
    }
    s.started = true;
    SdkEventLog::Record(Service, "StartSDK");
    // StartSDK does not wait for the delivery. With None nothing is launched, and since started is
    // already set, choosing another answer later brings no callback for this session.
    if (s.script.conversionAnswer != AppsFlyerConversionAnswer::None)
        (void)DeliverConversion(s.script.conversionDelayMs);
}

bool AppsFlyer::IsStarted() {
    return State().started;
}

void AppsFlyer::SendEvent(const std::string& eventName, const AppsFlyerEventValues& values) {
    // Starting from an object makes an empty list log as {} rather than null. A name given twice
    // keeps its last value.
    engine::OrderedJson fields = engine::OrderedJson::object();
    for (const auto& [key, value] : values)
        fields[key] = value;
    engine::OrderedJson args = {{"eventName", eventName}, {"values", fields}};
    // The event is recorded either way; when both reasons apply, the empty name is the one
    // reported.
    if (eventName.empty())
        args["rejected"] = "empty event name";
    else if (!State().started)
        args["rejected"] = "not started";
    SdkEventLog::Record(Service, "SendEvent", args);
}

void AppsFlyer::DeliverAppOpenAttribution(const std::string& attributionData) {
    SdkEventLog::Record(Service, "AppOpenAttribution", {{"data", attributionData}});
    // Neither InitSDK nor StartSDK is required here: before InitSDK the listener is null and only
    // the record remains.
    if (auto* listener = LiveListener())
        listener->OnAppOpenAttribution(attributionData);
}

void AppsFlyer::DeliverAppOpenAttributionFailure(const std::string& error) {
    SdkEventLog::Record(Service, "AppOpenAttributionFailure", {{"error", error}});
    if (auto* listener = LiveListener())
        listener->OnAppOpenAttributionFailure(error);
}

} // namespace sdk
