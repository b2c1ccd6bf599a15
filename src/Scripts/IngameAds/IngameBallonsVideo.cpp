#include "Scripts/IngameAds/IngameBallonsVideo.h"

#include "OstrelToolKit/Runtime/Core/Infastructure/OstrelToolKit.h"
#include "Scripts/Sdks/AdsWrap.h"
#include "engine/GameObject.h"

void IngameBallonsVideo::Awake() {
    Ostrel::OstrelToolKit::Instance().Initialized.Subscribe<&IngameBallonsVideo::OnToolkitInitialized>(this);
}

void IngameBallonsVideo::Start() {
    // The toolkit does not replay Initialized: a level built after start-up decides here,
    // or the placement would keep its authored state whatever the remote switches say.
    if (!_visibilityApplied && Ostrel::OstrelToolKit::Instance().wasInitialized())
        OnToolkitInitialized();
}

void IngameBallonsVideo::OnDestroy() {
    Ostrel::OstrelToolKit::Instance().Initialized.Unsubscribe<&IngameBallonsVideo::OnToolkitInitialized>(
        this);
}

void IngameBallonsVideo::OnToolkitInitialized() {
    _visibilityApplied = true;
    if (AdsWrap::CanShowIngameAd() && videoGroupAnimator)
        videoGroupAnimator->SetTrigger(ShowTriggerKey);
    gameObject()->SetActive(AdsWrap::CanShowIngameAd());
}

void IngameBallonsVideo::OnApplicationFocus(bool focused) {
    if (videoGroupAnimator)
        videoGroupAnimator->SetSpeed(focused ? 1.0f : 0.0f);
}
