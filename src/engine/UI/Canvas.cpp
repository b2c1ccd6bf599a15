/*
 * Fits a screen-space root canvas's rectangle to the screen. Changes to the mode or the scaling
 * are stored and end in Refresh, which works out scale and size and rewrites the RectTransform
 * only when they or Screen::Version() differ from what was last applied. Readers such as
 * CanvasSize refresh first and compute the answer directly when nothing has been applied.
 * World-space and nested canvases keep their own geometry.
 */
#include "engine/UI/Canvas.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/LiveComponents.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Screen.h"
#include "engine/UI/RectTransform.h"

namespace engine {

Canvas::Canvas() {
    LiveComponents<Canvas>::Add(this);
}

Canvas::~Canvas() {
    LiveComponents<Canvas>::Remove(this);
}

Camera* Canvas::worldCamera() const {
    return _worldCamera.get();
}
void Canvas::SetWorldCamera(Camera* camera) {
    _worldCamera = camera;
}

void Canvas::SetRenderMode(RenderMode mode) {
    _renderMode = mode;
    // A forced rewrite: the rectangle may have been moved while the canvas was world-space, with
    // the recorded scale and size still matching.
    Reapply();
}

void Canvas::SetScaleMode(CanvasScaleMode mode) {
    _scaleMode = mode;
    Refresh();
}

void Canvas::SetReferenceResolution(Vector2 resolution) {
    // ComputeScale divides by both sides, so a zero or negative one leaves the old resolution in
    // place.
    if (resolution.x > 0 && resolution.y > 0)
        _referenceResolution = resolution;
    Refresh();
}

void Canvas::SetMatchWidthOrHeight(float match) {
    _match = Mathf::Clamp01(match);
    Refresh();
}

void Canvas::SetScaleFactor(float factor) {
    _scaleMode = CanvasScaleMode::ConstantPixelSize;
    _constantScale = factor > 0 ? factor : 1;
    Refresh();
}

float Canvas::scaleFactor() {
    Refresh();
    return _applied ? _appliedScale : ComputeScale();
}

float Canvas::ComputeScale() const {
    if (_scaleMode == CanvasScaleMode::ConstantPixelSize)
        return _constantScale;
    // Blending logarithms lets opposite ratios cancel: with 1080x1920 and match 0.5, a 2160x960
    // screen gives w = 1, h = -1 and scale 1, where averaging 2 and 0.5 would give 1.25.
    float w = std::log2(static_cast<float>(Screen::width()) / _referenceResolution.x);
    float h = std::log2(static_cast<float>(Screen::height()) / _referenceResolution.y);
    return std::pow(2.0f, w + (h - w) * _match);
}

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (t->gameObject()->GetComponent<Canvas>())
            return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>())
            root = c;
    return root;
}

Vector2 Canvas::CanvasSize() {
    Refresh();
    if (_applied)
        return _appliedSize;
    float scale = ComputeScale();
    return {static_cast<float>(Screen::width()) / scale, static_cast<float>(Screen::height()) / scale};
}

void Canvas::Reapply() {
    _applied = false;
    Refresh();
}

void Canvas::Refresh() {
    // Changing the rectangle can read the layout, which refreshes again; _refreshing stops that
    // recursion.
    if (_refreshing || _renderMode == RenderMode::WorldSpace || !isRootCanvas())
        return;
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt)
        return;
    const float scale = ComputeScale();
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    const Vector2 size = screen / scale;
    if (_applied && _appliedVersion == Screen::Version() && _appliedScale == scale && _appliedSize == size)
        return;
    _refreshing = true;
    rt->ChangeGeometry([&] {
        _appliedScale = scale;
        _appliedSize = size;
        _appliedVersion = Screen::Version();
        _applied = true;
        rt->_pivot = {0.5f, 0.5f};
        rt->SetLocalRotation(Quaternion::identity());
        rt->SetLocalScale(Vector3(scale, scale, scale));
        // The pivot is the centre, so the position is the middle of the screen: 540, 960 on
        // 1080x1920.
        rt->SetPosition(Vector3(screen.x / 2, screen.y / 2, 0));
    });
    _refreshing = false;
}

} // namespace engine
