/*
 * Answers the pointer questions from the current phase of touch 0. The touch is read only after
 * IsAnyTouch confirms one exists; otherwise the answers are false and (0, 0).
 */
#include "Scripts/MyServices/Input/MobileInputService.h"

#include "engine/Input/Input.h"

bool MobileInputService::IsAnyTouch() const {
    return engine::Input::touchCount() > 0;
}

bool MobileInputService::WasClicked() const {
    return IsAnyTouch() && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began;
}

bool MobileInputService::IsHold() const {
    if (!IsAnyTouch())
        return false;
    // A touch in phase Began counts as clicked, not yet as held.
    const auto phase = engine::Input::GetTouch(0).phase;
    return phase == engine::TouchPhase::Stationary || phase == engine::TouchPhase::Moved;
}

bool MobileInputService::WasReleased() const {
    return IsAnyTouch() && engine::Input::GetTouch(0).phase == engine::TouchPhase::Ended;
}

engine::Vector2 MobileInputService::GetInputPos() const {
    return IsAnyTouch() ? engine::Input::GetTouch(0).position : engine::Vector2::zero();
}
