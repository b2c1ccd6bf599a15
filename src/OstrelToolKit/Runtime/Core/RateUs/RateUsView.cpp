/*
 * Runs the rating dialog from hidden template to self-destruction. Awake hides it and hooks the
 * button animations, Show reveals it and stores both callbacks, and star clicks then drive a fill
 * chain in which each star's completion starts the next step. OK submits the pick before closing,
 * while the close button skips the submit. Both paths end in Finish, which calls the closed
 * callback and destroys the object.
 */
#include "OstrelToolKit/Runtime/Core/RateUs/RateUsView.h"

#include "OstrelToolKit/Runtime/Core/RateUs/RateUsScaleAnimation.h"
#include "OstrelToolKit/Runtime/Core/RateUs/StarView.h"
#include "engine/GameObject.h"
#include "engine/Tweens/TransformTweens.h"
#include "engine/Tweens/Tweens.h"
#include "engine/UI/Button.h"

namespace Ostrel {
namespace {
constexpr float PopSeconds = 0.3f;
constexpr float PopDelay = 0.2f;
} // namespace

void RateUsView::Awake() {
    gameObject()->SetActive(false);
    if (auto* ok = _okButtonAnimation.get()) {
        _okButton = ok->GetComponent<engine::Button>();
        ok->AnimationComplete.Subscribe<&RateUsView::OnOkButtonClicked>(this);
    }
    if (auto* close = _closeButtonAnimation.get())
        close->AnimationComplete.Subscribe<&RateUsView::OnCloseClicked>(this);
    engine::Object::DontDestroyOnLoad(gameObject());
}

void RateUsView::OnDestroy() {
    if (auto* ok = _okButtonAnimation.get())
        ok->AnimationComplete.Unsubscribe<&RateUsView::OnOkButtonClicked>(this);
    if (auto* close = _closeButtonAnimation.get())
        close->AnimationComplete.Unsubscribe<&RateUsView::OnCloseClicked>(this);
    for (const auto& star : _starViews)
        if (auto* view = star.get())
            view->RateClicked.Unsubscribe<&RateUsView::OnStarClicked>(this);
}

void RateUsView::Show(Submitted submitted, Closed closed) {
    gameObject()->SetActive(true);
    _shown = true;
    if (auto* ok = _okButton.get())
        ok->SetInteractable(false);
    if (auto* holder = _viewHolder.get()) {
        // Zero scale is set before the tween so nothing is visible during the delay; the pop ends
        // 0.5 s after Show.
        holder->SetLocalScale(engine::Vector3::zero());
        engine::Tweens::DOScale(holder, 1.0f, PopSeconds).SetEase(engine::Ease::InOutQuad).SetDelay(PopDelay);
    }
    // Starts out false, so no pick can start a fill until this is set.
    _fillFinished = true;
    for (std::size_t i = 0; i < _starViews.size(); ++i)
        if (auto* star = _starViews[i].get()) {
            star->Init(static_cast<std::int32_t>(i));
            star->RateClicked.Subscribe<&RateUsView::OnStarClicked>(this);
        }
    _rateUsSubmitted = std::move(submitted);
    _rateClosed = std::move(closed);
}

void RateUsView::OnStarClicked(std::int32_t index) {
    if (auto* ok = _okButton.get())
        ok->SetInteractable(true);
    // A click during a running chain is dropped, so two chains never move the stars at once and
    // the earlier pick stands.
    if (!_fillFinished)
        return;
    _fillFinished = false;
    _pickedStarIndex = index;
    SetFilledStars(_currentStarIndex, index);
}

// Walks one star per call from starIndex to endIndex. From 0 to a pick of 3, stars 0 to 2 play
// filled and 3 plays last; a later pick of 1 empties 3 and 2, then plays 1 as last.
// _currentStarIndex changes only on arrival, so the next walk starts there.
void RateUsView::SetFilledStars(std::int32_t starIndex, std::int32_t endIndex) {
    StarView* star = StarAt(starIndex);
    if (!star) {
        // A missing star ends the chain where it is rather than leaving it running.
        _fillFinished = true;
        return;
    }
    if (starIndex == endIndex) {
        _currentStarIndex = starIndex;
        star->PlayLastFilled([this] { _fillFinished = true; });
    } else if (starIndex > endIndex) {
        star->PlayEmpty([this, starIndex, endIndex] { SetFilledStars(starIndex - 1, endIndex); });
    } else if (star->IsFilled()) {
        // An already filled star is passed without animation, in the same call.
        SetFilledStars(starIndex + 1, endIndex);
    } else {
        star->PlayFilled([this, starIndex, endIndex] { SetFilledStars(starIndex + 1, endIndex); });
    }
}

void RateUsView::OnOkButtonClicked() {
    // Once closing, a second press must not rate twice.
    if (_closing)
        return;
    // Indices count from zero, so picking index 3 submits 4.
    if (_rateUsSubmitted)
        _rateUsSubmitted(_pickedStarIndex + 1);
    Close();
}

void RateUsView::OnCloseClicked() {
    Close();
}

void RateUsView::Close() {
    if (_closing)
        return;
    // Set before the tween, so further presses during the pop-out cannot finish the dialog twice.
    _closing = true;
    auto* holder = _viewHolder.get();
    if (!holder) {
        Finish();
        return;
    }
    engine::Tweens::DOScale(holder, 0.0f, PopSeconds)
        .SetEase(engine::Ease::InOutQuad)
        .SetDelay(PopDelay)
        .OnComplete([this] { Finish(); });
}

void RateUsView::Finish() {
    // Taken out first: the callback may open the next dialog.
    Closed closed = std::move(_rateClosed);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    _rateClosed = nullptr;
    if (closed)
        closed();
    engine::Object::Destroy(gameObject());
}

StarView* RateUsView::StarAt(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _starViews.size())
        return nullptr;
    return _starViews[static_cast<std::size_t>(index)].get();
}

} // namespace Ostrel
