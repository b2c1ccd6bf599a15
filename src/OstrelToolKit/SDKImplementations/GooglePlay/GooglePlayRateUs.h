#pragma once
#include <optional>

#include "OstrelToolKit/Runtime/Core/RateUs/IRateUs.h"
#include "engine/Task.h"
#include "sdk/Review/ReviewManager.h"

namespace Ostrel {

// The store's in-app review: request a flow, then launch it. Returns at once;
// errors end the flow quietly.
class GooglePlayRateUs : public IRateUs {
public:
    void ShowRateUS() override;

private:
    static engine::Task<> RunReview(std::shared_ptr<std::optional<sdk::PlayReviewInfo>> info);
    std::shared_ptr<std::optional<sdk::PlayReviewInfo>> _playReviewInfo =
        std::make_shared<std::optional<sdk::PlayReviewInfo>>();
};

} // namespace Ostrel
