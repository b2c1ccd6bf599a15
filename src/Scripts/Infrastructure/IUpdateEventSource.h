#pragma once
#include "engine/Event.h"

// The boot object's per-frame event, on which plain services hang their per-frame work.
class IUpdateEventSource {
public:
    virtual ~IUpdateEventSource() = default;
    virtual engine::Event<>& UpdateEvent() = 0;
};
