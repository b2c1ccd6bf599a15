/*
 * Runs the store review as a coroutine with two awaited steps, request and then launch, and logs
 * the error of the step that fails.
 */
#include "OstrelToolKit/SDKImplementations/GooglePlay/GooglePlayRateUs.h"

#include "OstrelToolKit/Runtime/Core/Utils/OstrelGamesLoger.h"

namespace Ostrel {

void GooglePlayRateUs::ShowRateUS() {
    // Nobody awaits the task. The coroutine holds its own copy of the shared pointer, so the
    // review info stays valid even if this object is destroyed meanwhile.
    [[maybe_unused]] auto flow = RunReview(_playReviewInfo);
}

engine::Task<> GooglePlayRateUs::RunReview(std::shared_ptr<std::optional<sdk::PlayReviewInfo>> info) {
    sdk::ReviewFlowRequest request = co_await sdk::ReviewManager::RequestReviewFlow();
    // A request that reports NoError but carries no info ends here too, since there would be
    // nothing to launch.
    if (request.error != sdk::ReviewErrorCode::NoError || !request.info) {
        OstrelGamesLoger::DebugLog("[GooglePlayRateUs] Failed to show rate us dialog with error: " +
                                   sdk::ToString(request.error));
        co_return;
    }
    *info = request.info;
    sdk::ReviewErrorCode launch = co_await sdk::ReviewManager::LaunchReviewFlow(**info);
    // The info serves one launch and is cleared whether or not that launch succeeded.
    info->reset();
    if (launch != sdk::ReviewErrorCode::NoError)
        OstrelGamesLoger::DebugLog("[GooglePlayRateUs] Failed to send review with error: " +
                                   sdk::ToString(launch));
}

} // namespace Ostrel
