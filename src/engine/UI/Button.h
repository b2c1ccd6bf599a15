#pragma once
#include "engine/UI/PointerEventData.h"
#include "engine/UI/Selectable.h"
#include "engine/UI/UIEvent.h"

namespace engine {

// Runs its click listeners when pressed and released on it while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // A click from code, under the same rule.
    void Press();
};

} // namespace engine
