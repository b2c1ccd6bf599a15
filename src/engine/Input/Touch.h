#pragma once
#include "engine/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen, as seen in this frame (positions in screen pixels,
// origin bottom left).
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition; // movement since the last frame
    TouchPhase phase = TouchPhase::Began;
};

} // namespace engine
