/*
 * Maps the pointer questions straight onto the engine's state for mouse button 0.
 */
#include "Scripts/MyServices/Input/StandaloneInputService.h"

#include "engine/Input/Input.h"

bool StandaloneInputService::IsFireButtonDown() const {
    return engine::Input::GetMouseButtonDown(0);
}

bool StandaloneInputService::IsFireButtonHold() const {
    return engine::Input::GetMouseButton(0);
}

bool StandaloneInputService::IsFireButtonUp() const {
    return engine::Input::GetMouseButtonUp(0);
}

// A caller that needs the last position after the hold ends must store it while the button is
// held.
engine::Vector2 StandaloneInputService::GetInputPos() const {
    if (!IsFireButtonHold())
        return engine::Vector2::zero();
    const engine::Vector3 p = engine::Input::mousePosition();
    return {p.x, p.y};
}
