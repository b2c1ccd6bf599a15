/*
 * Looks up a graphic's rectangle, canvas and faded alpha afresh on each call.
 */
#include "engine/UI/Graphic.h"

#include "engine/GameObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    // Null when the object has a plain transform.
    return dynamic_cast<RectTransform*>(transform());
}
Canvas* Graphic::canvas() const {
    return gameObject()->GetComponentInParent<Canvas>();
}
float Graphic::VisibleAlpha() const {
    // Alpha 0.5 under a group at 0.5 gives 0.25.
    return _color.a * CanvasGroup::GroupAlpha(gameObject());
}

} // namespace engine
