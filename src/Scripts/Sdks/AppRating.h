#pragma once
#include <optional>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "sdk/Review/ReviewManager.h"

// The game's own door to the store's in-app review, with the store page as fallback.
// One instance, placed by a scene and kept across scene loads.
class AppRating : public engine::Component {
public:
    static constexpr const char* ApplicationIdentifier = "com.ostrelgames.liftinggame";
    static constexpr const char* StoreWebHost = "https://play.google.com";
    static constexpr const char* StorePagePath = "/store/apps/details";

    // The placed instance, or null: nothing makes one on demand.
    static AppRating* Instance();

    // The sport-object purchase calls this at its review moments. The prompt itself is the
    // toolkit's rate-us; this only counts the moments.
    void RateAndReview();

    // Asks the store for a review flow; a failed request opens the store page when forced.
    engine::Routine InitReview(bool force);
    // Shows the review flow, asking for one first if needed; a failed launch opens the store page.
    engine::Routine LaunchReview();
    void DirectlyOpen();

    void Awake() override;

    // Sport objects bought in this run.
    int openedSportItemsPerSession = 0;
    // Review moments reached in this run.
    int reviewMomentsPerSession = 0;

    bool HasReviewInfo() const { return _playReviewInfo.has_value(); }

private:
    std::optional<sdk::PlayReviewInfo> _playReviewInfo;
};
