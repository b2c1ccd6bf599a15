#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/UI/PointerEventData.h"

namespace engine {
class Button;
class Canvas;
class RectTransform;
} // namespace engine

namespace CheatMenu {

// Lets the tester drag the open button out of the way; a drag never counts as a tap.
class OpenCheatMenuButton : public engine::Component,
                            public engine::IBeginDragHandler,
                            public engine::IDragHandler,
                            public engine::IEndDragHandler {
public:
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Button> button;
    engine::RectTransform* rectTransform = nullptr;

    void Awake() override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
};

} // namespace CheatMenu
