/*
 * Turns finger gestures into InputState events under one finger id; the single actions only queue,
 * while Tap and Drag also step the host after each action.
 */
#include "engine/Input/TestPointer.h"

#include "engine/Input/InputState.h"
#include "engine/TestHost.h"

namespace engine {

void TestPointer::Press(Vector2 position) {
    InputState::Current().TouchDown(_fingerId, position);
}
void TestPointer::Move(Vector2 position) {
    InputState::Current().TouchMove(_fingerId, position);
}
void TestPointer::Release() {
    InputState::Current().TouchUp(_fingerId);
}

void TestPointer::Release(Vector2 position) {
    Move(position);
    Release();
}

void TestPointer::Cancel() {
    InputState::Current().TouchCancel(_fingerId);
}

void TestPointer::Tap(Vector2 position) {
    Press(position);
    _host.Step();
    Release();
    _host.Step();
}

void TestPointer::Drag(Vector2 from, Vector2 to, int steps) {
    Press(from);
    _host.Step();
    for (int i = 1; i <= steps; ++i) {
        // Counting from 1 ends the drag on `to`: 4 steps give 0.25, 0.5, 0.75 and 1. With zero
        // steps the loop is skipped, so nothing divides by zero.
        Move(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        _host.Step();
    }
    Release();
    _host.Step();
}

} // namespace engine
