/*
 * Shifts the button by the pointer's movement and keeps it non-interactable from the start of a
 * drag to its end.
 */
#include "Modules/CheatMenu/Core/OpenCheatMenuButton.h"

#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"

namespace CheatMenu {

// Null if the transform is not a RectTransform; OnDrag then does nothing.
void OpenCheatMenuButton::Awake() {
    rectTransform = dynamic_cast<engine::RectTransform*>(transform());
}

void OpenCheatMenuButton::OnBeginDrag(engine::PointerEventData&) {
    if (button)
        button->SetInteractable(false);
}

void OpenCheatMenuButton::OnDrag(engine::PointerEventData& eventData) {
    if (!rectTransform)
        return;
    // Pointer movement is in screen pixels; the button moves in canvas units.
    float scale = canvas ? canvas->scaleFactor() : 1.0f;
    // At a scale of 2, a 30-pixel move shifts the button 15 units. Zero would divide by zero and a
    // negative scale would reverse the drag.
    if (scale <= 0)
        scale = 1;
    rectTransform->SetAnchoredPosition(rectTransform->anchoredPosition() + eventData.delta / scale);
}

void OpenCheatMenuButton::OnEndDrag(engine::PointerEventData&) {
    if (button)
        button->SetInteractable(true);
}

} // namespace CheatMenu
