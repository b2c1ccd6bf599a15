#pragma once
#include "engine/Component.h"
#include "engine/UI/PointerEventData.h"

namespace CheatMenu {

// Stacks the active children of its rectangle from the top down in sibling order
// and scrolls them when dragged, so any number of widgets can be reached.
class WidgetsLayout : public engine::Component, public engine::IDragHandler {
public:
    float spacing = 16;
    float padding = 20;

    float scroll() const { return _scroll; }
    // Clamped so the list neither leaves the top nor scrolls past its end.
    void SetScroll(float scroll);
    // Height of the stacked children with their spacing and padding.
    float ContentHeight() const;
    // Places the children now.
    void Arrange();

    void LateUpdate() override { Arrange(); }
    void OnDrag(engine::PointerEventData& eventData) override;

private:
    float _scroll = 0;
};

} // namespace CheatMenu
