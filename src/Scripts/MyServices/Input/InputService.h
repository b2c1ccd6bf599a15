#pragma once
#include <memory>

#include "Scripts/Infrastructure/Service.h"
#include "engine/Event.h"
#include "engine/Math.h"

// One view of the primary pointer.
class InputService : public Service {
public:
    // Hangs the per-frame step on the boot object's per-frame event.
    InputService();

    // The mouse in the editor and on desktops, the first touch on devices.
    static std::shared_ptr<InputService> CreateForPlatform();

    virtual bool WasClicked() const = 0;
    virtual bool IsHold() const = 0;
    virtual bool WasReleased() const = 0;
    // Screen pixels.
    virtual engine::Vector2 GetInputPos() const = 0;
    virtual void OnUpdate();

    // Raised on the frame the pointer is released.
    engine::Event<> OnReleased;

private:
    engine::ScopedConnection _update;
};
