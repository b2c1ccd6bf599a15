#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/UI/PointerEventData.h"

// The tap surface of an in-world advert placement.
class ClickableAd : public engine::Component, public engine::IPointerClickHandler {
public:
    engine::Event<> OnClicked;

    void OnPointerClick(engine::PointerEventData& eventData) override;
};
