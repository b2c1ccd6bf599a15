/*
 * Forwards each question to the current engine's InputState, so most answers change only when its
 * input step runs; the simulate flag is read and written directly.
 */
#include "engine/Input/Input.h"

#include "engine/Input/InputState.h"

namespace engine {

int Input::touchCount() {
    return static_cast<int>(InputState::Current().Touches().size());
}

Touch Input::GetTouch(int index) {
    const auto& touches = InputState::Current().Touches();
    // The negative check must come before the cast, since -1 as a size_t would be a huge index.
    // The touch is returned as a copy.
    if (index < 0 || index >= static_cast<int>(touches.size()))
        return {};
    return touches[static_cast<std::size_t>(index)];
}

bool Input::GetMouseButtonDown(int button) {
    return InputState::Current().MouseWentDown(button);
}
bool Input::GetMouseButton(int button) {
    return InputState::Current().MouseHeld(button);
}
bool Input::GetMouseButtonUp(int button) {
    return InputState::Current().MouseWentUp(button);
}
Vector3 Input::mousePosition() {
    return Vector3(InputState::Current().MousePosition());
}
bool Input::simulateMouseWithTouches() {
    return InputState::Current().simulateMouseWithTouches;
}
void Input::SetSimulateMouseWithTouches(bool simulate) {
    InputState::Current().simulateMouseWithTouches = simulate;
}

} // namespace engine
