#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class Camera;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// The root of a tree of interface rectangles. A screen-space canvas covers the
// screen: its rectangle is the screen divided by the scale factor, and its world
// space is screen pixels, so its elements' world positions are where they show.
// By default it scales a portrait phone's reference resolution to the screen.
// A world-space canvas sits in the scene like any object; a camera shows it.
class Canvas : public Component {
public:
    Canvas();
    ~Canvas() override;

    RenderMode renderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode);
    // The camera that shows it (the front end's business; world-space canvases
    // are projected through it, or through the main camera when unset).
    Camera* worldCamera() const;
    void SetWorldCamera(Camera* camera);
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    CanvasScaleMode scaleMode() const { return _scaleMode; }
    void SetScaleMode(CanvasScaleMode mode);
    Vector2 referenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution);
    // 0 follows the width, 1 the height, between them a blend.
    float matchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);
    float scaleFactor();
    // Switches to a constant scale factor.
    void SetScaleFactor(float factor);

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // Size of a screen-space root canvas's rectangle in canvas units.
    Vector2 CanvasSize();
    // Follows the screen's size; runs by itself whenever the layout is read.
    void Refresh();

    void Awake() override { Refresh(); }

private:
    float ComputeScale() const;
    void Reapply();

    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> _worldCamera;
    int _sortingOrder = 0;
    CanvasScaleMode _scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vector2 _referenceResolution{1080, 1920};
    float _match = 0.5f;
    float _constantScale = 1;

    bool _refreshing = false;
    bool _applied = false;
    int _appliedVersion = -1;
    float _appliedScale = 1;
    Vector2 _appliedSize;
};

} // namespace engine
