#pragma once
#include <array>
#include <functional>

#include "engine/Transform.h"
#include "engine/UI/Rect.h"

namespace engine {

class Canvas;

// A transform laid out in its parent's rectangle: anchors (fractions of the
// parent), a pivot (fraction of itself), the pivot's position from the anchors
// and the size beyond what the anchors span. Make one with
// GameObject::CreateWith<RectTransform>(name, parent).
//
// The pivot's place is kept in the transform's local position, so moving it by
// world or local position shows in anchoredPosition(). Changing a rectangle's
// size or anchors keeps its children's anchored positions.
class RectTransform : public Transform {
public:
    Vector2 anchorMin() const { return _anchorMin; }
    Vector2 anchorMax() const { return _anchorMax; }
    Vector2 pivot() const { return _pivot; }
    Vector2 sizeDelta() const { return _sizeDelta; }
    Vector2 anchoredPosition() const;
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;

    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    // The lower left edge's distance from the lower left anchor (and the upper
    // right's from the upper right); the other edge stays where it is.
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Fills the parent: anchors at the corners, no offsets.
    void Stretch();

    // In local space, around the pivot.
    Rect rect() const;
    // rect() for a rectangle under a parent whose rectangle is known (not a root canvas):
    // a walk down a tree asks no parent twice.
    Rect RectIn(const Rect& parentRect) const;
    // Lower left, upper left, upper right, lower right; world space.
    std::array<Vector3, 4> GetWorldCorners() const;
    // Where it shows on the screen, in pixels (bounds of the corners).
    Rect GetScreenRect() const;
    // GetScreenRect() from this rectangle's rect() and its root canvas, already refreshed.
    Rect ScreenRectOf(const Rect& local, Canvas* rootCanvas) const;
    // The canvas this rectangle is drawn by (the nearest one above, itself included).
    Canvas* canvas() const;

private:
    std::array<Vector3, 4> CornersOf(const Rect& r) const;
    friend class Canvas;
    Rect ParentRect() const;
    Vector2 AnchorReference() const;
    void ChangeGeometry(const std::function<void()>& change);

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100, 100};
};

} // namespace engine
