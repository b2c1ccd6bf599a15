/*
 * Simulates a two-step review flow in which a request yields a numbered info and a launch uses it
 * up. Both operations record the call, wait, then decide the outcome from the script and the
 * shared state as they are at that moment, and record the result. RequestReviewFlow puts the new
 * id in handedOut; LaunchReviewFlow takes it out again and counts a shown review.
 */
#include "sdk/Review/ReviewManager.h"

#include <set>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "sdk/Common/SdkEventLog.h"

namespace sdk {
namespace {
constexpr const char* Service = "ReviewManager";

struct ReviewState {
    ReviewManagerScript script;
    // Starts at 1, so a default PlayReviewInfo with id 0 does not match one handed out.
    int nextInfoId = 1;
    std::set<int> handedOut;
    int shown = 0;
};

ReviewState& State() {
    return engine::Engine::Instance().System<ReviewState>();
}

bool Online() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}
} // namespace

std::string ToString(ReviewErrorCode error) {
    switch (error) {
    case ReviewErrorCode::NoError:
        return "NoError";
    case ReviewErrorCode::PlayStoreNotFound:
        return "PlayStoreNotFound";
    case ReviewErrorCode::ErrorRequestingFlow:
        return "ErrorRequestingFlow";
    case ReviewErrorCode::ErrorLaunchingFlow:
        return "ErrorLaunchingFlow";
    }
    // Reached only for a value outside the enumerators, so 7 becomes "7".
    return std::to_string(static_cast<int>(error));
}

ReviewManagerScript& ReviewManager::Script() {
    return State().script;
}

engine::Task<ReviewFlowRequest> ReviewManager::RequestReviewFlow() {
    SdkEventLog::Record(Service, "RequestReviewFlow");
    co_await engine::Yield();
    co_await engine::Delay(State().script.requestDelayMs);
    auto& s = State();
    ReviewFlowRequest result;
    // A forced error takes precedence over the network check and uses up no id.
    if (s.script.requestError != ReviewErrorCode::NoError)
        result.error = s.script.requestError;
    else if (!Online())
        result.error = ReviewErrorCode::ErrorRequestingFlow;
    else {
        result.info = PlayReviewInfo{s.nextInfoId++};
        s.handedOut.insert(result.info->id);
    }
    engine::OrderedJson args = {{"error", ToString(result.error)}};
    if (result.info)
        args["info"] = result.info->id;
    SdkEventLog::Record(Service, "ReviewFlowRequested", args);
    co_return result;
}

engine::Task<ReviewErrorCode> ReviewManager::LaunchReviewFlow(PlayReviewInfo info) {
    SdkEventLog::Record(Service, "LaunchReviewFlow", {{"info", info.id}});
    co_await engine::Yield();
    co_await engine::Delay(State().script.launchDelayMs);
    auto& s = State();
    ReviewErrorCode result = ReviewErrorCode::NoError;
    // A forced error leaves the info in handedOut, so it can still be launched later. Otherwise
    // erase checks and uses up the info in one step: launching info 1 twice gives NoError, then
    // ErrorLaunchingFlow, with shown raised once.
    if (s.script.launchError != ReviewErrorCode::NoError)
        result = s.script.launchError;
    else if (s.handedOut.erase(info.id) == 0)
        result = ReviewErrorCode::ErrorLaunchingFlow;
    else
        ++s.shown;
    SdkEventLog::Record(Service, "ReviewFlowLaunched", {{"info", info.id}, {"error", ToString(result)}});
    co_return result;
}

int ReviewManager::ShownCount() {
    return State().shown;
}

} // namespace sdk
