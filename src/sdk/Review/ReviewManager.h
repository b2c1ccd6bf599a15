#pragma once
#include <optional>
#include <string>

#include "engine/Task.h"

namespace sdk {

enum class ReviewErrorCode { NoError, PlayStoreNotFound, ErrorRequestingFlow, ErrorLaunchingFlow };

std::string ToString(ReviewErrorCode error);

// The ticket a successful request hands out; good for one launch.
struct PlayReviewInfo {
    int id = 0;
};

struct ReviewFlowRequest {
    ReviewErrorCode error = ReviewErrorCode::NoError;
    std::optional<PlayReviewInfo> info; // set exactly when error is NoError
};

// Test scripting of the review stand-in. The defaults are what a player gets.
struct ReviewManagerScript {
    // Forced answers; NoError keeps the normal behaviour (offline requests fail).
    ReviewErrorCode requestError = ReviewErrorCode::NoError;
    ReviewErrorCode launchError = ReviewErrorCode::NoError;
    // Extra time after the first frame that each operation takes.
    int requestDelayMs = 0;
    int launchDelayMs = 0;
};

// Stand-in for the store's in-app review flow: request, then launch. Both finish
// on a later frame. Every call is recorded in the event log.
class ReviewManager {
public:
    static ReviewManagerScript& Script();

    static engine::Task<ReviewFlowRequest> RequestReviewFlow();
    // An info that was not handed out, or was already launched, fails with ErrorLaunchingFlow.
    static engine::Task<ReviewErrorCode> LaunchReviewFlow(PlayReviewInfo info);

    // How many review sheets were shown in this run.
    static int ShownCount();
};

} // namespace sdk
