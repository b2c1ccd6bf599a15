/*
 * Converts points between world, viewport and screen space using the transform, the vertical field
 * of view and the screen size. Viewport space is the middle step: the world-to-screen conversions
 * in both directions chain through it. Cameras register themselves on construction and unregister
 * on destruction, and main searches that live list.
 */
#include "engine/Rendering/Camera.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/LiveComponents.h"
#include "engine/Rendering/Screen.h"
#include "engine/Transform.h"

namespace engine {

Camera::Camera() {
    LiveComponents<Camera>::Add(this);
}

Camera::~Camera() {
    LiveComponents<Camera>::Remove(this);
}

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : LiveComponents<Camera>::Current().Items()) {
        if (!IsFoundInScenes(c) || !c->CompareTag("MainCamera"))
            continue;
        // Picks the earliest in the hierarchy, so the result does not depend on the order in which
        // cameras were created.
        if (!first || ComesBeforeInHierarchy(c->gameObject(), first->gameObject()))
            first = c;
    }
    return first;
}

float Camera::aspect() const {
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}
int Camera::pixelWidth() const {
    return Screen::width();
}
int Camera::pixelHeight() const {
    return Screen::height();
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    // Moves the point into camera space, where z is the distance along the view direction.
    Vector3 v = transform()->rotation().inverse() * (world - transform()->position());
    // Keeps the divisions below finite for a point level with the camera; the returned z is still
    // the real one. Behind the camera z is negative and x and y come out mirrored, so callers need
    // to check its sign.
    float depth = std::fabs(v.z) < 1e-6f ? 1e-6f : v.z;
    // Half the view's height at distance 1. At 60 degrees it is about 0.577, so a point 10 ahead
    // and 5.77 up gives y = 1, the top edge, and viewport 1.
    float halfHeight = std::tan(_fieldOfView * Mathf::Deg2Rad / 2);
    float x = v.x / (depth * halfHeight * aspect());
    float y = v.y / (depth * halfHeight);
    return {(x + 1) / 2, (y + 1) / 2, v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    float halfHeight = std::tan(_fieldOfView * Mathf::Deg2Rad / 2);
    float z = viewport.z;
    // Undoes the projection: 0 to 1 becomes -1 to 1, then scales by the view's half size at depth
    // z. With z = 0 every point collapses onto the camera's position.
    Vector3 local((viewport.x * 2 - 1) * z * halfHeight * aspect(), (viewport.y * 2 - 1) * z * halfHeight, z);
    return transform()->position() + transform()->rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    return {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()),
            screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()),
            viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

} // namespace engine
