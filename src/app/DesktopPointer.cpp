/*
 * Feeds mouse events to the engine's input state as one touch. The pressed flag pairs each touch
 * down with a single up or cancel and lets moves through only in between. Until SetWindowSize has
 * run, both sizes are 1 by 1 and positions are not scaled.
 */
#include "app/DesktopPointer.h"

#include <algorithm>

#include "engine/Input/InputState.h"

namespace app {

void DesktopPointer::SetWindowSize(int pointsWide, int pointsHigh, int pixelsWide, int pixelsHigh) {
    _pointsWide = std::max(1, pointsWide);
    _pointsHigh = std::max(1, pointsHigh);
    _pixelsWide = std::max(1, pixelsWide);
    _pixelsHigh = std::max(1, pixelsHigh);
}

engine::Vector2 DesktopPointer::ToScreen(float x, float y) const {
    float sx = static_cast<float>(_pixelsWide) / static_cast<float>(_pointsWide);
    float sy = static_cast<float>(_pixelsHigh) / static_cast<float>(_pointsHigh);
    // In a window of 400 by 300 points and 800 by 600 pixels, the point (100, 50) becomes (200,
    // 500).
    return {x * sx, static_cast<float>(_pixelsHigh) - y * sy};
}

void DesktopPointer::Press(float x, float y) {
    if (_pressed)
        return;
    _pressed = true;
    _last = ToScreen(x, y);
    engine::InputState::Current().TouchDown(kFingerId, _last);
}

void DesktopPointer::Move(float x, float y) {
    if (!_pressed)
        return;
    engine::Vector2 p = ToScreen(x, y);
    if (p == _last)
        return;
    _last = p;
    engine::InputState::Current().TouchMove(kFingerId, p);
}

void DesktopPointer::Release(float x, float y) {
    if (!_pressed)
        return;
    // Moves while still pressed, so the touch lifts where the mouse was released.
    Move(x, y);
    _pressed = false;
    engine::InputState::Current().TouchUp(kFingerId);
}

void DesktopPointer::Cancel() {
    if (!_pressed)
        return;
    _pressed = false;
    engine::InputState::Current().TouchCancel(kFingerId);
}

} // namespace app
