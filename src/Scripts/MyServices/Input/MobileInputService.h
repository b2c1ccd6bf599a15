#pragma once
#include "Scripts/MyServices/Input/InputService.h"

// The first touch.
class MobileInputService : public InputService {
public:
    bool WasClicked() const override;
    bool IsHold() const override;
    // A cancelled touch is no release.
    bool WasReleased() const override;
    engine::Vector2 GetInputPos() const override;
    bool IsAnyTouch() const;
};
