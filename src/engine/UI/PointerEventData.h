#pragma once
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class GameObject;

// What a pointer event handler is told (positions in screen pixels).
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 delta; // movement in this frame
    Vector2 pressPosition;
    bool dragging = false;
    bool eligibleForClick = false;
    Ref<GameObject> pointerPress; // the object that took the press
    Ref<GameObject> pointerDrag;  // the object that takes the drag
    Ref<GameObject> pointerCurrentRaycast;
};

// Implemented by components that take pointer events on their object (or, for
// an object without one, on the nearest object above it that has one).
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
// A press and release on the same object.
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

} // namespace engine
