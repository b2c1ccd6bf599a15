#pragma once
#include "engine/Input/Touch.h"
#include "engine/Math.h"

namespace engine {

// What the game reads of touches and the mouse this frame.
class Input {
public:
    static int touchCount();
    // Touch `index` of this frame's list (the first finger down is index 0); a
    // default touch when there is none.
    static Touch GetTouch(int index);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    static bool simulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool simulate);
};

} // namespace engine
