/*
 * Stores the new state before raising the event, so a listener that reads isOn sees it.
 */
#include "engine/UI/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (_isOn == on)
        return;
    _isOn = on;
    onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable())
        SetIsOn(!_isOn);
}

} // namespace engine
