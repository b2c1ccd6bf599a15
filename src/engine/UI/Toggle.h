#pragma once
#include "engine/UI/PointerEventData.h"
#include "engine/UI/Selectable.h"
#include "engine/UI/UIEvent.h"

namespace engine {

// An on/off switch; a click flips it.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    UIEvent<bool> onValueChanged;

    bool isOn() const { return _isOn; }
    // Tells the listeners when it changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { _isOn = on; }

    void OnPointerClick(PointerEventData& eventData) override;

private:
    bool _isOn = true;
};

} // namespace engine
