#pragma once
#include "engine/Component.h"
#include "engine/UI/PointerEventData.h"

namespace engine {

// Sends the pointer (the first touch, else the mouse's left button) to the
// interface: a press goes to the topmost graphic under it and from there to the
// nearest object above that handles it; a release on the same object is a
// click; moving past the drag threshold begins a drag. Nothing passes through a
// graphic to what lies beneath, so a control that does not take input swallows
// the press. Handlers that throw are logged. Without an event system in the
// loaded scenes the interface takes no input. It runs in the frame's input step.
class EventSystem : public Component {
public:
    // The first enabled one.
    static EventSystem* current();

    int pixelDragThreshold() const { return _dragThreshold; }
    void SetPixelDragThreshold(int pixels) { _dragThreshold = pixels < 0 ? 0 : pixels; }

    // Whether the pointer is over an interface graphic that catches it.
    bool IsPointerOverGameObject() const;

    void OnEnable() override;
    void OnDisable() override;

    // One frame of pointer work; the input step calls it.
    void Process();

private:
    void Press(Vector2 position);
    void Move();
    void Release(Vector2 position);
    void Reset();
    // The topmost graphic's object at a point. Within one frame the answer for a point is
    // kept, so a press and the game's "is the pointer over the interface" check in the
    // same frame cost one raycast, as on the platform.
    GameObject* RaycastAt(Vector2 position) const;

    int _dragThreshold = 10;
    mutable int _raycastFrame = -1;
    mutable Vector2 _raycastPoint;
    mutable Ref<GameObject> _raycastHit;
    mutable bool _raycastHitSomething = false;
    PointerEventData _pointer;
    bool _tracking = false;
    bool _hasPosition = false;
};

} // namespace engine
