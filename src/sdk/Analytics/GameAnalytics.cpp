/*
 * Checks analytics calls and writes them to SdkEventLog, with outcomes such as errors, delays and
 * answers taken from a script. All functions work on one GameAnalyticsState held by the engine.
 * Initialize must come first: events before it are still recorded, but marked as rejected. It also
 * starts the count of online time after which remote values become ready, either in a frame hook
 * or when someone asks.
 */
#include "sdk/Analytics/GameAnalytics.h"

#include <stdexcept>

#include "engine/DataFiles.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "sdk/Common/SdkEventLog.h"

namespace sdk {
namespace {
constexpr const char* Service = "GameAnalytics";

struct GameAnalyticsState {
    GameAnalyticsSettings settings;
    GameAnalyticsScript script;
    bool initializeCalled = false;
    // Meaningful only once initializeCalled is true.
    int initializedAtFrame = 0;
    bool subscribedToImpressions = false;
    // Keeps the hook single; a second one would count each frame's time twice.
    bool frameHookAdded = false;
    // Grows only while online and stops once the remote values are ready.
    double onlineMsSinceInitialize = 0;
    bool remoteReady = false;
    std::map<std::string, std::string> remoteValues;
};

GameAnalyticsState& State() {
    return engine::Engine::Instance().System<GameAnalyticsState>();
}

bool Online() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

// The desktop build stands in for the phone, so it uses the phone's keys.
engine::RuntimePlatform KeysPlatform() {
    auto platform = engine::Application::platform();
    if (platform == engine::RuntimePlatform::Android || platform == engine::RuntimePlatform::IPhonePlayer)
        return platform;
    return engine::RuntimePlatform::Android;
}

// A missing file is normal and gives no values silently; an unreadable or malformed one gives a
// warning and no values. Neither case throws for bad JSON.
std::map<std::string, std::string> ReadRemoteConfigFile() {
    std::map<std::string, std::string> values;
    engine::FileRead read = engine::DataFiles::Read(GameAnalytics::RemoteConfigFileName);
    if (read.outcome == engine::FileRead::Outcome::Missing)
        return values;
    engine::Json json;
    // Starts with the read's own reason, so a failed read and a failed parse share the warning
    // below.
    std::string problem = read.reason;
    if (read.IsRead()) {
        try {
            json = engine::ParseJson(read.text);
            if (!json.is_object())
                problem = "not a JSON object of texts";
        } catch (const std::exception& e) {
            problem = e.what();
        }
    }
    if (!problem.empty()) {
        engine::Log::Warning(std::string("[GameAnalytics] ") + GameAnalytics::RemoteConfigFileName +
                             " cannot be used (" + problem + "); no remote values");
        return values;
    }
    for (const auto& [key, value] : json.items()) {
        if (value.is_string())
            values[key] = value.get<std::string>();
        else if (value.is_number() || value.is_boolean())
            values[key] = value.dump();
        else
            engine::Log::Warning("[GameAnalytics] remote value '" + key + "' is not a text; left out");
    }
    return values;
}

void MakeRemoteReady(GameAnalyticsState& s) {
    s.remoteReady = true;
    // Scripted values replace the file entirely, even when they are an empty set.
    s.remoteValues = s.script.remoteValues ? *s.script.remoteValues : ReadRemoteConfigFile();
    engine::OrderedJson keys = engine::OrderedJson::array();
    for (const auto& entry : s.remoteValues)
        keys.push_back(entry.first);
    // Only the keys are recorded, in sorted order, not the values.
    SdkEventLog::Record(Service, "RemoteConfigsReady", {{"keys", keys}});
}

// Turns false once the values are ready, so MakeRemoteReady runs at most once per state and
// "RemoteConfigsReady" is not recorded again.
bool RemoteMayBecomeReady(const GameAnalyticsState& s) {
    return s.initializeCalled && !s.remoteReady && !s.script.remoteConfigsNeverReady;
}

// Counts online time once per frame; the remote values arrive after enough of it.
void AdvanceRemoteConfigs() {
    auto& s = State();
    if (!RemoteMayBecomeReady(s) || !Online())
        return;
    // Unscaled time keeps counting when game time is slowed or paused. With a delay of 100 ms and
    // frames of 40 ms, the sum goes 40, 80, 120 and the values arrive on the third online frame.
    s.onlineMsSinceInitialize += engine::Engine::Instance().Clock().unscaledDeltaTime * 1000.0;
    if (s.onlineMsSinceInitialize >= s.script.remoteConfigsDelayMs)
        MakeRemoteReady(s);
}

// The record is written before the callback, so it precedes anything the listener records. The
// listener must not be null.
void Answer(IGATrackingAuthorizationListener* listener, GATrackingAuthorization answer) {
    SdkEventLog::Record(Service, "TrackingAuthorizationAnswered", {{"answer", ToString(answer)}});
    switch (answer) {
    case GATrackingAuthorization::Authorized:
        listener->OnTrackingAuthorized();
        break;
    case GATrackingAuthorization::Denied:
        listener->OnTrackingDenied();
        break;
    case GATrackingAuthorization::NotDetermined:
        listener->OnTrackingNotDetermined();
        break;
    case GATrackingAuthorization::Restricted:
        listener->OnTrackingRestricted();
        break;
    }
}

// `alive` is the listener's life token, taken before the wait. When it is null there is nothing to
// check, and the listener must outlive the delay.
engine::Task<> AnswerLater(IGATrackingAuthorizationListener* listener, std::shared_ptr<const bool> alive,
                           GATrackingAuthorization answer, int delayMs) {
    co_await engine::Delay(delayMs);
    // A listener destroyed during the wait gets no call, and no answer is recorded.
    if (alive && !*alive)
        co_return;
    Answer(listener, answer);
}

// Why an event is not sent, or empty text.
std::string RejectReason(const GameAnalyticsState& s) {
    return s.initializeCalled ? "" : "not initialised";
}

// Null becomes an empty object; any other non-object passes through so that the caller's check can
// reject it.
engine::OrderedJson FieldsOf(const engine::OrderedJson& customFields) {
    return customFields.is_null() ? engine::OrderedJson::object() : customFields;
}

// Records the call whether or not it is rejected. An invalid argument takes precedence over
// missing initialisation and also logs a warning; an event sent too early is only marked in the
// record.
void RecordEvent(const std::string& call, engine::OrderedJson args, const std::string& invalid) {
    std::string reason = invalid.empty() ? RejectReason(State()) : invalid;
    if (!reason.empty())
        args["rejected"] = reason;
    if (!invalid.empty())
        engine::Log::Warning("[GameAnalytics] " + call + " rejected: " + invalid);
    SdkEventLog::Record(Service, call, args);
}
} // namespace

GameAnalyticsSettings& GameAnalytics::Settings() {
    return State().settings;
}
GameAnalyticsScript& GameAnalytics::Script() {
    return State().script;
}

void GameAnalytics::RequestTrackingAuthorization(IGATrackingAuthorizationListener* listener) {
    auto& s = State();
    SdkEventLog::Record(Service, "RequestTrackingAuthorization");
    if (!listener)
        return;
    // Copied now, so changing the script during the delay does not alter this answer.
    auto answer = s.script.trackingAnswer;
    // Without a delay the listener is called before this function returns.
    if (s.script.trackingAnswerDelayMs <= 0) {
        Answer(listener, answer);
        return;
    }
    // Only listeners that are also engine objects have a life token.
    auto* object = dynamic_cast<engine::Object*>(listener);
    (void)AnswerLater(listener, object ? object->AliveToken() : nullptr, answer,
                      s.script.trackingAnswerDelayMs);
}

void GameAnalytics::Initialize() {
    auto& s = State();
    engine::OrderedJson args = {
        {"build", s.settings.buildNumber},
        {"usePlayerSettingsBuildNumber", s.settings.usePlayerSettingsBuildNumber},
        {"useManualSessionHandling", s.settings.useManualSessionHandling},
        {"platform", ToString(engine::Application::platform())},
        {"keysConfigured", s.settings.HasKeys(KeysPlatform())},
    };
    // Checked first, so a scripted error throws even on a repeated call. The attempt is recorded,
    // but the state stays untouched and a later call can succeed once the error is cleared.
    if (!s.script.initializeError.empty()) {
        args["error"] = s.script.initializeError;
        SdkEventLog::Record(Service, "Initialize", args);
        throw std::runtime_error(s.script.initializeError);
    }
    // A repeat is recorded and otherwise changes nothing; the frame number and online time keep
    // running from the first call.
    if (s.initializeCalled) {
        args["repeated"] = true;
        SdkEventLog::Record(Service, "Initialize", args);
        return;
    }
    // Missing keys only cause a warning; initialisation goes on.
    if (!s.settings.HasKeys(KeysPlatform()))
        engine::Log::Warning("[GameAnalytics] Initialize without a game key and a secret key for " +
                             ToString(KeysPlatform()));
    s.initializeCalled = true;
    s.initializedAtFrame = engine::Engine::Instance().FrameCount();
    SdkEventLog::Record(Service, "Initialize", args);
    if (!s.frameHookAdded) {
        s.frameHookAdded = true;
        engine::Engine::Instance().AddPhaseHook(engine::FramePhase::Input, [] { AdvanceRemoteConfigs(); });
    }
}

// Initialised at frame 10 with a delay of 2, this is false through frame 11 and true from 12.
// Events do not wait for it: they are accepted as soon as Initialize has succeeded.
bool GameAnalytics::IsInitializationCalled() {
    auto& s = State();
    return s.initializeCalled && engine::Engine::Instance().FrameCount() >=
                                     s.initializedAtFrame + s.script.initializationDelayFrames;
}

void GameAnalytics::NewProgressionEvent(GAProgressionStatus status, const std::string& progression01,
                                        const std::string& progression02, const std::string& progression03,
                                        const engine::OrderedJson& customFields, bool mergeFields) {
    engine::OrderedJson args = {{"status", ToString(status)}, {"progression01", progression01}};
    // Empty parts are left out of the record rather than written as empty text.
    if (!progression02.empty())
        args["progression02"] = progression02;
    if (!progression03.empty())
        args["progression03"] = progression03;
    args["customFields"] = FieldsOf(customFields);
    args["mergeFields"] = mergeFields;
    // The first failed check gives the reason. Parts "world1", "" and "3" fail as a third part
    // without a second. The arguments are gathered beforehand, so a rejected event still shows
    // what was passed.
    std::string invalid;
    if (status == GAProgressionStatus::Undefined)
        invalid = "undefined progression status";
    else if (progression01.empty())
        invalid = "empty first progression part";
    else if (progression02.empty() && !progression03.empty())
        invalid = "third progression part without a second";
    else if (!args["customFields"].is_object())
        invalid = "custom fields are not an object";
    RecordEvent("NewProgressionEvent", std::move(args), invalid);
}

void GameAnalytics::NewDesignEvent(const std::string& eventName, const engine::OrderedJson& customFields,
                                   bool mergeFields) {
    engine::OrderedJson args = {
        {"eventName", eventName}, {"customFields", FieldsOf(customFields)}, {"mergeFields", mergeFields}};
    std::string invalid;
    if (eventName.empty())
        invalid = "empty event name";
    else if (!args["customFields"].is_object())
        invalid = "custom fields are not an object";
    RecordEvent("NewDesignEvent", std::move(args), invalid);
}

// Arguments are not checked here: Undefined and unnamed action numbers are recorded as they come,
// and only a missing Initialize rejects the event.
void GameAnalytics::NewAdEvent(GAAdAction action, GAAdType type, const std::string& adSdkName,
                               const std::string& adPlacement) {
    engine::OrderedJson args = {{"action", ToString(action)},
                                {"type", ToString(type)},
                                {"adSdkName", adSdkName},
                                {"placement", adPlacement}};
    RecordEvent("NewAdEvent", std::move(args), "");
}

// Works before Initialize as well.
void GameAnalytics::SubscribeToImpressionReports() {
    State().subscribedToImpressions = true;
    SdkEventLog::Record(Service, "SubscribeToImpressionReports");
}

bool GameAnalytics::IsSubscribedToImpressionReports() {
    return State().subscribedToImpressions;
}

// Asking can itself make the values ready, reading the file and writing the record. With a delay
// of 0 they are therefore available right after Initialize, before the frame hook has run. Asking
// adds no time to the count.
bool GameAnalytics::IsRemoteConfigsReady() {
    auto& s = State();
    if (RemoteMayBecomeReady(s) && Online() && s.onlineMsSinceInitialize >= s.script.remoteConfigsDelayMs)
        MakeRemoteReady(s);
    return s.remoteReady;
}

std::optional<std::string>
GameAnalytics::GetRemoteConfigsValueAsString(const std::string& key,
                                             std::optional<std::string> defaultValue) {
    // Not ready and unknown key both give the default; call IsRemoteConfigsReady to tell them
    // apart.
    if (!IsRemoteConfigsReady())
        return defaultValue;
    auto& values = State().remoteValues;
    auto it = values.find(key);
    if (it == values.end())
        return defaultValue;
    return it->second;
}

} // namespace sdk
