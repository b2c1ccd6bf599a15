#pragma once
#include "Scripts/Store/SwipeDirection.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/UI/PointerEventData.h"

// A carousel arrow on the store screen: a click raises its direction.
class SwipeButton : public engine::Component, public engine::IPointerClickHandler {
public:
    SwipeDirection Direction = SwipeDirection::Undefined;
    engine::Event<SwipeDirection> OnButtonClicked;

    void OnPointerClick(engine::PointerEventData& eventData) override;
};
