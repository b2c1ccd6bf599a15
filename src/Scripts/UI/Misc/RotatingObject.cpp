/*
 * Adds a small turn to the local rotation on each update.
 */
#include "Scripts/UI/Misc/RotatingObject.h"

#include "engine/Time.h"
#include "engine/Transform.h"

void RotatingObject::Update() {
    if (axis.sqrMagnitude() == 0)
        return; // no direction to turn about
    engine::Transform* t = transform();
    // Scaling by the frame time keeps the pace independent of the frame rate: at speed 90 a 0.02 s
    // frame adds 1.8 degrees.
    t->SetLocalRotation(t->localRotation() *
                        engine::Quaternion::AngleAxis(speed * engine::Time::deltaTime(), axis));
}
