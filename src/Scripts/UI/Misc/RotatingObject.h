#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

// Turns its object about `axis`, in the object's own space, at `speed` degrees per second.
class RotatingObject : public engine::Component {
public:
    float speed = 0;
    engine::Vector3 axis = engine::Vector3::up();

    void Update() override;
};
