/*
 * Links the arrow's slot reports to the slices and settles the player's choice. Activate hands the
 * slice count to InitArrow, the arrow then reports indexes to OnSlotChanged, and that updates the
 * current boost which GetResult later pays out. The action is a raw pointer the roulette does not
 * own, so its owner must keep it alive while results can arrive.
 */
#include "Modules/Roulette/BaseRoulette.h"

#include "Modules/Roulette/Arrow.h"
#include "Modules/Roulette/IAction.h"
#include "OstrelToolKit/Runtime/Core/Ads/AdManager.h"
#include "OstrelToolKit/Runtime/Core/Infastructure/OstrelToolKit.h"
#include "engine/Transform.h"

namespace OstrelRoulette {

void BaseRoulette::Awake() {
    // Remembered separately because _arrow is public and may be reassigned; OnDestroy must
    // unsubscribe from the arrow that was subscribed to.
    _subscribedArrow = _arrow;
    if (_arrow)
        _arrow->OnValueChanged.Subscribe<&BaseRoulette::OnSlotChanged>(this);
}

void BaseRoulette::OnDestroy() {
    if (_subscribedArrow)
        _subscribedArrow->OnValueChanged.Unsubscribe<&BaseRoulette::OnSlotChanged>(this);
}

OstrelRoulette::Arrow* BaseRoulette::Arrow() const {
    return _arrow.get();
}

void BaseRoulette::Activate() {
    InitArrow(static_cast<int>(slices.size()));
}

// Does nothing here; derived roulettes override it to start the arrow in their own form.
void BaseRoulette::InitArrow(int /*slotsCount*/) {}

void BaseRoulette::OnSlotChanged(int index) {
    // All slices go back to normal size first, so at most one is enlarged. Transforms and slices
    // are bounds-checked apart, so a slice without a transform still sets the boost.
    for (auto& slice : slicesTr)
        if (slice)
            slice->SetLocalScale(engine::Vector3::one());
    if (index < 0)
        return;
    if (index < static_cast<int>(slicesTr.size()) && slicesTr[index])
        slicesTr[index]->SetLocalScale(slicesTr[index]->localScale() * 1.2f);
    if (index >= static_cast<int>(slices.size()))
        return;
    _currentBoost = slices[index].boost;
    OnValueChanged.Raise(_currentBoost);
}

void BaseRoulette::GetResultAction() {
    float result = GetResult();
    if (_action)
        _action->OnGetResult(result);
}

float BaseRoulette::GetResult() {
    if (_arrow)
        _arrow->Disable();
    // Only a completed advert pays the multiplier; the receiver hears before the request returns.
    auto boost = std::make_shared<float>(1.0f);
    // Both values are shared with the callback, so they stay valid if it runs after this function
    // returns; by then decided is true and the boost is left alone.
    auto decided = std::make_shared<bool>(false);
    if (auto* ads = Ostrel::OstrelToolKit::Instance().adManager()) {
        // Copied now, so a later slot change cannot alter the amount this request stands for.
        float current = _currentBoost;
        ads->ShowRewardedAd(
            "OnRoulette",
            [boost, decided, current] {
                if (!*decided)
                    *boost = current;
            },
            [] {});
    }
    *decided = true;
    return *boost;
}

void BaseRoulette::DeclineAction() {
    if (_arrow)
        _arrow->DisableForce();
    if (_action)
        _action->OnDecline();
}

} // namespace OstrelRoulette
