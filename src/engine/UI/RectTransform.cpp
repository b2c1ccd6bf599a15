/*
 * Turns anchors, pivot and size delta into rectangles in local, world and screen space. Position
 * is stored only as the transform's local position; anchored position and offsets are worked out
 * from it and the parent's rectangle on each call. Setters that reshape the rectangle go through
 * ChangeGeometry, which afterwards puts back the anchored positions of the rectangles below.
 */
#include "engine/UI/RectTransform.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Rendering/Camera.h"
#include "engine/UI/Canvas.h"

namespace engine {
namespace {
Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
// Each axis has its own t, and a pivot outside 0 to 1 extrapolates past the anchors.
Vector2 LerpUnclamped(Vector2 a, Vector2 b, Vector2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

// Every rectangle under `root`, parents first.
void CollectRects(Transform* root, std::vector<RectTransform*>& out) {
    for (int i = 0; i < root->childCount(); ++i) {
        Transform* child = root->GetChild(i);
        if (auto* rt = dynamic_cast<RectTransform*>(child))
            out.push_back(rt);
        // The walk also passes through plain transforms, so rectangles beneath them are found.
        CollectRects(child, out);
    }
}
} // namespace

Canvas* RectTransform::canvas() const {
    return gameObject()->GetComponentInParent<Canvas>();
}

// Without a rectangle as direct parent this is all zeros: the size is then the size delta alone
// and anchored position equals local position.
Rect RectTransform::ParentRect() const {
    if (auto* parentRect = dynamic_cast<RectTransform*>(parent()))
        return parentRect->rect();
    return {};
}

Rect RectTransform::rect() const {
    Vector2 size;
    Canvas* own = gameObject()->GetComponent<Canvas>();
    // A root canvas on the screen takes its size from the canvas; its own anchors and size delta
    // are ignored. This also ends the climb through the parents.
    if (own && own->isRootCanvas() && own->renderMode() != RenderMode::WorldSpace) {
        size = own->CanvasSize();
        return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
    }
    return RectIn(ParentRect());
}

// With a parent 800 wide, anchors at 0.25 and 0.75 and a size delta of 20, the width is 400 + 20 =
// 420; a pivot of 0.5 puts x at -210.
Rect RectTransform::RectIn(const Rect& p) const {
    const Vector2 size = Mul(p.size(), _anchorMax - _anchorMin) + _sizeDelta;
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

// The point, in the parent's local space, that anchored position is measured from. It depends on
// the anchors and the pivot but not on the size delta.
Vector2 RectTransform::AnchorReference() const {
    Rect p = ParentRect();
    return p.min() + Mul(p.size(), LerpUnclamped(_anchorMin, _anchorMax, _pivot));
}

Vector2 RectTransform::anchoredPosition() const {
    return Vector2(localPosition()) - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    Vector2 p = v + AnchorReference();
    SetLocalPosition(Vector3(p.x, p.y, localPosition().z));
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Mul(_sizeDelta, _pivot);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Mul(_sizeDelta, Vector2(1, 1) - _pivot);
}

// The anchored positions must be read before the change, because reading them uses the parent's
// current rectangle. Raw pointers are held across the callback, so it must not destroy anything
// below.
void RectTransform::ChangeGeometry(const std::function<void()>& change) {
    std::vector<RectTransform*> below;
    CollectRects(this, below);
    std::vector<Vector2> kept;
    kept.reserve(below.size());
    for (RectTransform* rt : below)
        kept.push_back(rt->anchoredPosition());
    change();
    for (std::size_t i = 0; i < below.size(); ++i)
        below[i]->SetAnchoredPosition(kept[i]);
}

void RectTransform::SetAnchorMin(Vector2 v) {
    SetAnchors(v, _anchorMax);
}
void RectTransform::SetAnchorMax(Vector2 v) {
    SetAnchors(_anchorMin, v);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    // Read under the old anchors; afterwards the same local position would give another value.
    Vector2 anchored = anchoredPosition();
    ChangeGeometry([&] {
        _anchorMin = min;
        _anchorMax = max;
        SetAnchoredPosition(anchored);
    });
}

// The anchored position stays, so the rectangle moves around its pivot: with coinciding anchors
// and width 100, going from pivot 0.5 to 0 moves the left edge 50 to the right.
void RectTransform::SetPivot(Vector2 v) {
    Vector2 anchored = anchoredPosition();
    ChangeGeometry([&] {
        _pivot = v;
        SetAnchoredPosition(anchored);
    });
}

void RectTransform::SetSizeDelta(Vector2 v) {
    ChangeGeometry([&] { _sizeDelta = v; });
}

// With size delta 100, pivot 0.5 and anchored position 0, the offset is -50. Setting -30 gives
// shift 20, size delta 80 and anchored position 10, so the upper offset stays 10 + 40 = 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 shift = v - offsetMin();
    Vector2 anchored = anchoredPosition() + Mul(shift, Vector2(1, 1) - _pivot);
    ChangeGeometry([&] {
        _sizeDelta = _sizeDelta - shift;
        SetAnchoredPosition(anchored);
    });
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 shift = v - offsetMax();
    Vector2 anchored = anchoredPosition() + Mul(shift, _pivot);
    ChangeGeometry([&] {
        _sizeDelta = _sizeDelta + shift;
        SetAnchoredPosition(anchored);
    });
}

void RectTransform::Stretch() {
    ChangeGeometry([&] {
        _anchorMin = {0, 0};
        _anchorMax = {1, 1};
        _sizeDelta = {0, 0};
        SetAnchoredPosition({0, 0});
    });
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    // The root canvas is refreshed before rect() and the transform are read.
    if (Canvas* c = canvas())
        c->rootCanvas()->Refresh();
    return CornersOf(rect());
}

std::array<Vector3, 4> RectTransform::CornersOf(const Rect& r) const {
    return {TransformPoint(Vector3(r.x, r.y, 0)), TransformPoint(Vector3(r.x, r.y + r.height, 0)),
            TransformPoint(Vector3(r.x + r.width, r.y + r.height, 0)),
            TransformPoint(Vector3(r.x + r.width, r.y, 0))};
}

Rect RectTransform::GetScreenRect() const {
    Canvas* c = canvas();
    Canvas* root = c ? c->rootCanvas() : nullptr;
    if (root)
        root->Refresh();
    return ScreenRectOf(rect(), root);
}

Rect RectTransform::ScreenRectOf(const Rect& local, Canvas* root) const {
    auto corners = CornersOf(local);
    // Only a world space canvas needs a camera; for the other modes world coordinates are taken as
    // pixels already. With no camera the result is an empty rectangle.
    if (root && root->renderMode() == RenderMode::WorldSpace) {
        Camera* cam = root->worldCamera() ? root->worldCamera() : Camera::main();
        if (!cam)
            return {};
        for (auto& p : corners)
            p = cam->WorldToScreenPoint(p);
    }
    // Rotation or negative scale can put any corner lowest, so the bounds look at all four.
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const auto& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace engine
