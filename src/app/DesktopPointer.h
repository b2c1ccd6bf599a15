#pragma once
#include "engine/Math.h"

namespace app {

// Turns the desktop mouse into the phone's first finger: a left press is a touch
// going down, a drag moves it, the release lifts it. The engine's event system
// sends a touch over a control to the control; any other touch is one the game
// reads as a tap. Window points have their origin at the top left; the engine's
// screen pixels start at the bottom left and may be denser than the points.
class DesktopPointer {
public:
    static constexpr int kFingerId = 0;

    // The window's size in points and its drawable size in pixels.
    void SetWindowSize(int pointsWide, int pointsHigh, int pixelsWide, int pixelsHigh);
    engine::Vector2 ToScreen(float x, float y) const;

    void Press(float x, float y);
    void Move(float x, float y);
    void Release(float x, float y);
    // The finger leaves without a tap (the window lost the mouse mid-press).
    void Cancel();
    bool pressed() const { return _pressed; }

private:
    int _pointsWide = 1, _pointsHigh = 1, _pixelsWide = 1, _pixelsHigh = 1;
    bool _pressed = false;
    engine::Vector2 _last;
};

} // namespace app
