#pragma once
#include "Scripts/MyServices/Input/InputService.h"

// The left mouse button.
class StandaloneInputService : public InputService {
public:
    bool WasClicked() const override { return IsFireButtonDown(); }
    bool IsHold() const override { return IsFireButtonHold(); }
    bool WasReleased() const override { return IsFireButtonUp(); }
    // The mouse position while the button is held, else (0, 0).
    engine::Vector2 GetInputPos() const override;
    bool IsFireButtonDown() const;
    bool IsFireButtonHold() const;
    bool IsFireButtonUp() const;
};
