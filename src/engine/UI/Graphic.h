#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Canvas;
class RectTransform;

// Something drawn in a canvas: a colour and whether the pointer can land on it.
class Graphic : public Component {
public:
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool on) { _raycastTarget = on; }

    RectTransform* rectTransform() const;
    Canvas* canvas() const;
    // The colour's alpha times the canvas groups' alpha.
    float VisibleAlpha() const;

private:
    Color _color = Color::white();
    bool _raycastTarget = true;
};

} // namespace engine
