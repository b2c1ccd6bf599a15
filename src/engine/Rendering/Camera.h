#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// A perspective camera looking along its transform's forward. Screen points are
// pixels from the lower left with z the distance in front of the camera;
// viewport points run from 0 to 1 across the screen.
class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    // The first active camera whose object is tagged "MainCamera".
    static Camera* main();

    float fieldOfView() const { return _fieldOfView; } // vertical, degrees
    void SetFieldOfView(float degrees) { _fieldOfView = Mathf::Clamp(degrees, 1e-3f, 179.0f); }
    float nearClipPlane() const { return _near; }
    void SetNearClipPlane(float distance) { _near = distance; }
    float farClipPlane() const { return _far; }
    void SetFarClipPlane(float distance) { _far = distance; }
    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

private:
    float _fieldOfView = 60;
    float _near = 0.3f;
    float _far = 1000;
};

} // namespace engine
