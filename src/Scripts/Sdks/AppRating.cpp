/*
 * Fetches the store's review flow, launches it, and falls back to the store page when a step
 * fails. The first instance to wake takes an engine-held slot, which Instance() reads. A fetched
 * review info is kept until LaunchReview uses it, so InitReview can run well ahead of the launch.
 */
#include "Scripts/Sdks/AppRating.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace {
struct AppRatingSlot {
    engine::Ref<AppRating> instance;
};

AppRatingSlot& Slot() {
    return engine::Engine::Instance().System<AppRatingSlot>();
}
} // namespace

AppRating* AppRating::Instance() {
    if (!engine::Engine::Exists())
        return nullptr;
    return Slot().instance.get();
}

void AppRating::Awake() {
    AppRatingSlot& slot = Slot();
    if (slot.instance && slot.instance.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    slot.instance = this;
    engine::Object::DontDestroyOnLoad(gameObject());
}

void AppRating::RateAndReview() {
    ++reviewMomentsPerSession;
}

engine::Routine AppRating::InitReview(bool force) {
    sdk::ReviewFlowRequest request = co_await sdk::ReviewManager::RequestReviewFlow();
    if (request.error == sdk::ReviewErrorCode::NoError && request.info) {
        _playReviewInfo = request.info;
        co_return;
    }
    if (force)
        DirectlyOpen();
}

engine::Routine AppRating::LaunchReview() {
    if (!_playReviewInfo) {
        // Forced, so a failed request has already opened the store page and the check below can
        // simply stop.
        co_await InitReview(true);
        if (!_playReviewInfo)
            co_return;
    }
    const sdk::PlayReviewInfo info = *_playReviewInfo;
    const sdk::ReviewErrorCode error = co_await sdk::ReviewManager::LaunchReviewFlow(info);
    // Dropped whether or not the launch worked, so the next launch requests a fresh one.
    _playReviewInfo.reset();
    if (error != sdk::ReviewErrorCode::NoError)
        DirectlyOpen();
}

void AppRating::DirectlyOpen() {
    engine::Application::OpenURL(std::string(StoreWebHost) + StorePagePath + "?id=" + ApplicationIdentifier);
}
