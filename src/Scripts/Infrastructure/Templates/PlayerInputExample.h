#pragma once
#include <deque>

#include "Scripts/Infrastructure/Templates/PlayerInput.h"
#include "engine/Object.h"

namespace engine {
class Camera;
}
class InputService;

// Horizontal drag input: the latest change of the pointer's horizontal viewport position.
class PlayerInputExample : public PlayerInput {
public:
    // Deltas kept: only the latest change counts.
    static constexpr int DeltasCount = 1;

    explicit PlayerInputExample(InputService* inputService);

    bool IsAccelerating() const override;
    bool StopAccelerating() const override;
    // The average kept delta times the frame's delta time; 0 on the frame of a press.
    float GetDelta() override;
    void AddDelta(float value);
    void Clear() override;

    const std::deque<float>& Deltas() const { return _deltas; }

private:
    float HorizontalViewportPos() const;

    InputService* _inputService;
    float _prevHorPos = 0;
    std::deque<float> _deltas;
    engine::Ref<engine::Camera> _camera;
};
