#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/UI/Rect.h"

// Marks a rectangle in the editor with a solid box while the object is selected.
class RectDrawer : public engine::Component {
public:
    engine::Rect rect;
    engine::Color rectColor = engine::Color::white();

    // The box the editor draws: centred on the rectangle, flat in z.
    engine::Vector3 GizmoCenter() const;
    engine::Vector3 GizmoSize() const;
    // Draws only in the editor; this engine has none, so a running game draws nothing.
    void OnDrawGizmosSelected() const;
};
