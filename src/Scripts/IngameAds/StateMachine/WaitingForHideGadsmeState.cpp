/*
 * Watches a visible placement until it is clicked or its video image goes off, then enters
 * HideAdState. Both endings share one Wait record per entry, and whichever comes first shuts out
 * the other, so each entry leads to a single hide.
 */
#include "Scripts/IngameAds/StateMachine/WaitingForHideGadsmeState.h"

#include "Scripts/IngameAds/ClickableAd.h"
#include "Scripts/IngameAds/StateMachine/GadsmeStateMachine.h"
#include "Scripts/IngameAds/StateMachine/HideAdState.h"
#include "engine/Routine.h"

WaitingForHideGadsmeState::WaitingForHideGadsmeState(ClickableAd* clickableAd,
                                                     GadsmeStateMachine* stateMachine,
                                                     engine::Image* rawImage)
    : _stateMachine(stateMachine), _rawImage(rawImage), _clickableAd(clickableAd) {}

void WaitingForHideGadsmeState::Enter() {
    // A new record each time keeps a routine left over from an earlier entry from mistaking this
    // entry's state for its own.
    auto wait = std::make_shared<Wait>();
    clicked = false;
    std::shared_ptr<const bool> ownerAlive = _stateMachine->OwnerAlive();
    if (_clickableAd)
        wait->clickConnection = _clickableAd->OnClicked.Connect([this, wait, ownerAlive] {
            if (*ownerAlive)
                OnClicked(wait);
        });
    (void)WaitForHide(wait, ownerAlive);
}

void WaitingForHideGadsmeState::OnClicked(const std::shared_ptr<Wait>& wait) {
    // Marked before the transition, so the pending routine sees the click and returns without
    // entering HideAdState again.
    wait->endedByClick = true;
    clicked = true;
    wait->clickConnection.Disconnect();
    _stateMachine->Enter<HideAdState>();
}

engine::Task<> WaitingForHideGadsmeState::WaitForHide(std::shared_ptr<Wait> wait,
                                                      std::shared_ptr<const bool> ownerAlive) {
    // A missing image counts as a finished video, so the placement is hidden instead of waiting
    // forever.
    auto over = [this, wait, ownerAlive] {
        return !*ownerAlive || wait->endedByClick || !(_rawImage && _rawImage->enabled());
    };
    co_await engine::WaitUntil(over);
    if (!*ownerAlive || wait->endedByClick)
        co_return;
    // Dropping the subscription first keeps a late click from hiding the placement a second time.
    wait->clickConnection.Disconnect();
    _stateMachine->Enter<HideAdState>();
}
