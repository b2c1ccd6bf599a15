/*
 * Re-stacks the children on every LateUpdate, so added, removed, hidden or resized widgets fall
 * into place without a call. A drag changes the scroll offset and arranges at once. ContentHeight
 * and Arrange pick children through the same RectChild test, which keeps the scroll range in step
 * with what is placed.
 */
#include "Modules/CheatMenu/Utils/WidgetsLayout.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"

namespace CheatMenu {
namespace {
// Null for an inactive child or one without a RectTransform; callers skip it, so it leaves no gap.
engine::RectTransform* RectChild(engine::Transform* parent, int index) {
    engine::Transform* child = parent->GetChild(index);
    if (!child || !child->gameObject()->activeSelf())
        return nullptr;
    return dynamic_cast<engine::RectTransform*>(child);
}
} // namespace

float WidgetsLayout::ContentHeight() const {
    float height = padding * 2;
    int placed = 0;
    for (int i = 0; i < transform()->childCount(); ++i)
        if (engine::RectTransform* rt = RectChild(transform(), i)) {
            height += rt->sizeDelta().y;
            ++placed;
        }
    // Three children 100 high with the default spacing and padding give 40 + 300 + 2 * 16 = 372.
    // The max keeps an empty list from subtracting a gap.
    return height + spacing * static_cast<float>(std::max(0, placed - 1));
}

void WidgetsLayout::SetScroll(float scroll) {
    auto* own = dynamic_cast<engine::RectTransform*>(transform());
    float view = own ? own->rect().height : 0;
    // Content of 372 in a view of 300 scrolls from 0 to 72. The inner max keeps the upper bound at
    // 0 when everything fits, as std::clamp needs ordered bounds.
    _scroll = std::clamp(scroll, 0.0f, std::max(0.0f, ContentHeight() - view));
}

void WidgetsLayout::Arrange() {
    SetScroll(_scroll); // the list may have grown or shrunk
    float y = padding;
    for (int i = 0; i < transform()->childCount(); ++i) {
        engine::RectTransform* rt = RectChild(transform(), i);
        if (!rt)
            continue;
        rt->SetAnchors({0.5f, 1}, {0.5f, 1});
        rt->SetPivot({0.5f, 1});
        // Measured from the parent's top edge, where down is negative: unscrolled, the first child
        // sits at -20 and, if it is 100 high, the next at -136.
        rt->SetAnchoredPosition({0, _scroll - y});
        y += rt->sizeDelta().y + spacing;
    }
}

void WidgetsLayout::OnDrag(engine::PointerEventData& eventData) {
    auto* own = dynamic_cast<engine::RectTransform*>(transform());
    engine::Canvas* canvas = own ? own->canvas() : nullptr;
    float scale = canvas ? canvas->rootCanvas()->scaleFactor() : 1;
    SetScroll(_scroll + eventData.delta.y / (scale > 0 ? scale : 1));
    Arrange();
}

} // namespace CheatMenu
