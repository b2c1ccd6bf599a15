/*
 * Turns pointer clicks and Press calls into onClick, while interactable.
 */
#include "engine/UI/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::Press() {
    if (IsInteractable())
        onClick.Invoke();
}

} // namespace engine
