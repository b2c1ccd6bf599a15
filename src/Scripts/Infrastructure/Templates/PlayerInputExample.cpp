/*
 * Turns pointer movement into a horizontal delta measured as a share of the view, not in pixels.
 * GetDelta samples the position, stores the change through AddDelta and returns the average scaled
 * by frame time. It relies on being polled every frame of a drag, since each change is taken
 * against the position of the previous call.
 */
#include "Scripts/Infrastructure/Templates/PlayerInputExample.h"

#include "Scripts/MyServices/Input/InputService.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Screen.h"
#include "engine/Time.h"

PlayerInputExample::PlayerInputExample(InputService* inputService)
    : _inputService(inputService), _deltas{0.0f}, _camera(engine::Camera::main()) {
    screenWidth = engine::Screen::width();
}

bool PlayerInputExample::IsAccelerating() const {
    return _inputService && _inputService->IsHold();
}

bool PlayerInputExample::StopAccelerating() const {
    return _inputService && _inputService->WasReleased();
}

float PlayerInputExample::HorizontalViewportPos() const {
    const engine::Vector2 pos = _inputService ? _inputService->GetInputPos() : engine::Vector2::zero();
    if (_camera)
        return _camera->ScreenToViewportPoint({pos.x, pos.y, 0}).x;
    // Without a camera the share is computed by hand: x 270 on a width of 1080 gives 0.25. A width
    // of 0 gives 0 instead of a division by zero.
    return screenWidth > 0 ? pos.x / static_cast<float>(screenWidth) : 0.0f;
}

float PlayerInputExample::GetDelta() {
    if (_inputService) {
        // Moving the reference point to the press stops the jump from the last drag's end from
        // counting as movement.
        if (_inputService->WasClicked()) {
            _prevHorPos = HorizontalViewportPos();
            _deltas.clear();
        }
        // Dragging from 0.50 to 0.53 stores 0.03, which at a frame time of 0.02 returns 0.0006.
        if (_inputService->IsHold()) {
            const float pos = HorizontalViewportPos();
            AddDelta(pos - _prevHorPos);
            _prevHorPos = pos;
        }
        // Comes after the hold step, so a change stored on the release frame is dropped too.
        if (_inputService->WasReleased())
            Clear();
    }
    float average = 0;
    // The list is empty after a press that is not yet reported as held; the check avoids dividing
    // by zero.
    if (!_deltas.empty()) {
        for (float delta : _deltas)
            average += delta;
        average /= static_cast<float>(_deltas.size());
    }
    return average * engine::Time::deltaTime();
}

void PlayerInputExample::AddDelta(float value) {
    _deltas.push_back(value);
    // Adding first and trimming from the front keeps the newest values.
    while (static_cast<int>(_deltas.size()) > DeltasCount)
        _deltas.pop_front();
}

void PlayerInputExample::Clear() {
    _deltas.clear();
    _deltas.push_back(0);
}
