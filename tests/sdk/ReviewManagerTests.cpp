/*
 * Drives the review flow through its two asynchronous steps: a request that yields a ticket in
 * answer.info, then a launch that spends it. Both calls return a task that is still open, and the
 * Finish helper steps the test host until that task completes. Outcomes are steered through
 * ReviewManager::Script() and the reachability set on Application, and checked by error code and
 * by ShownCount().
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/TestHost.h"
#include "sdk/Review/ReviewManager.h"

using namespace engine;
using sdk::ReviewErrorCode;
using sdk::ReviewManager;

namespace {
struct ReviewManagerTest : ::testing::Test {
    TestHost host;

    // Tasks progress while the host steps, so this runs the host until the task completes or the
    // limit of 10 is reached. A stuck task then fails the expectation instead of hanging. The
    // check is EXPECT because ASSERT cannot be used in a function that returns a value.
    template <class T> T Finish(Task<T>& task) {
        EXPECT_TRUE(host.StepUntil([&] { return task.IsCompleted(); }, 10));
        return task.Result();
    }
};
} // namespace

TEST_F(ReviewManagerTest, RequestThenLaunchShowsTheSheetOnLaterFrames) {
    auto request = ReviewManager::RequestReviewFlow();
    EXPECT_FALSE(request.IsCompleted());
    auto answer = Finish(request);
    ASSERT_EQ(answer.error, ReviewErrorCode::NoError);
    ASSERT_TRUE(answer.info.has_value());

    auto launch = ReviewManager::LaunchReviewFlow(*answer.info);
    EXPECT_FALSE(launch.IsCompleted());
    EXPECT_EQ(Finish(launch), ReviewErrorCode::NoError);
    EXPECT_EQ(ReviewManager::ShownCount(), 1);

    // A ticket is good for one launch.
    auto again = ReviewManager::LaunchReviewFlow(*answer.info);
    EXPECT_EQ(Finish(again), ReviewErrorCode::ErrorLaunchingFlow);
    EXPECT_EQ(ReviewManager::ShownCount(), 1);
}

TEST_F(ReviewManagerTest, RequestErrorsGiveNoTicket) {
    struct Case {
        ReviewErrorCode scripted;
        bool online;
        ReviewErrorCode expected;
    };
    const Case cases[] = {
        {ReviewErrorCode::PlayStoreNotFound, true, ReviewErrorCode::PlayStoreNotFound},
        {ReviewErrorCode::NoError, false, ReviewErrorCode::ErrorRequestingFlow},
    };
    for (const auto& c : cases) {
        // The script keeps its value between rounds, so both inputs are set in each one. The
        // second case must put NoError back, which leaves the lost connection as the sole cause of
        // ErrorRequestingFlow.
        ReviewManager::Script().requestError = c.scripted;
        Application::SetInternetReachability(c.online ? NetworkReachability::ReachableViaLocalAreaNetwork
                                                      : NetworkReachability::NotReachable);
        auto request = ReviewManager::RequestReviewFlow();
        auto answer = Finish(request);
        EXPECT_EQ(answer.error, c.expected);
        EXPECT_FALSE(answer.info.has_value());
        EXPECT_EQ(sdk::ToString(answer.error), sdk::ToString(c.expected));
    }
}

TEST_F(ReviewManagerTest, ScriptedLaunchErrorAndDelay) {
    ReviewManager::Script().requestDelayMs = 500;
    ReviewManager::Script().launchError = ReviewErrorCode::ErrorLaunchingFlow;
    auto request = ReviewManager::RequestReviewFlow();
    // 0.3 seconds is 300 ms of the scripted 500 ms, so the request must still be open here.
    host.AdvanceSeconds(0.3);
    EXPECT_FALSE(request.IsCompleted());
    auto answer = Finish(request);
    auto launch = ReviewManager::LaunchReviewFlow(*answer.info);
    EXPECT_EQ(Finish(launch), ReviewErrorCode::ErrorLaunchingFlow);
    EXPECT_EQ(ReviewManager::ShownCount(), 0);
    EXPECT_EQ(sdk::ToString(ReviewErrorCode::ErrorLaunchingFlow), "ErrorLaunchingFlow");
}
