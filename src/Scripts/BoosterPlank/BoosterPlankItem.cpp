/*
 * Binds one plank offer to the button and slider, and turns a tap into a rewarded advert whose
 * success callback runs the stored action. Each Initialize starts a new offer number, which the
 * callback compares with the number captured at the tap.
 */
#include "Scripts/BoosterPlank/BoosterPlankItem.h"

#include "OstrelToolKit/Runtime/Core/Ads/AdManager.h"
#include "OstrelToolKit/Runtime/Core/Infastructure/OstrelToolKit.h"
#include "Scripts/Sdks/AdPlacement.h"
#include "engine/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Slider.h"

void BoosterPlankItem::Initialize(const BoosterPlankConfig& config, std::function<void()> onApplyBooster) {
    boosterPlankConfig = config;
    _onApplyBooster = std::move(onApplyBooster);
    ++_offerId;
    if (boosterButton) {
        if (auto* image = boosterButton->image())
            image->SetSprite(config.boosterSprite);
        // Without this, a second Initialize would leave two listeners and one tap would ask for
        // two adverts.
        boosterButton->onClick.RemoveAllListeners();
        boosterButton->onClick.AddListener<&BoosterPlankItem::OnClick>(this);
    }
    UpdateUI(1);
}

void BoosterPlankItem::OnClick() {
    auto* ads = Ostrel::OstrelToolKit::Instance().adManager();
    if (!ads)
        return;
    engine::Ref<BoosterPlankItem> self(this);
    const int offer = _offerId;
    ads->ShowRewardedAd(
        AdPlacement::BoosterOverheadPlankOffer,
        [self, offer] {
            // The offer may have run out or been replaced while the advert played.
            if (!self || self->_offerId != offer || !self->gameObject()->activeSelf())
                return;
            // Calls a copy, so the function stays alive even if applying the plank leads to
            // Initialize and replaces the member.
            if (auto apply = self->_onApplyBooster)
                apply();
        },
        [] {});
}

void BoosterPlankItem::Show() {
    gameObject()->SetActive(true);
}

void BoosterPlankItem::Hide() {
    gameObject()->SetActive(false);
}

void BoosterPlankItem::UpdateUI(float sliderValue) {
    if (boosterSlider)
        boosterSlider->SetValue(sliderValue);
}
