/*
 * Keeps the state of a single gesture between frames. Tick must run each frame for the press, hold
 * and release to be noticed, and DragAmount is zero outside a drag.
 */
#pragma once
#include "Scripts/Player/Input/InputAxis.h"
#include "engine/Event.h"
#include "engine/Math.h"

class InputService;

// Turns the primary pointer into a drag along one axis.
class InputDragDetector {
public:
    InputDragDetector(InputService* inputService, float dragThreshold, InputAxis inputAxis);

    bool OnDrag() const { return _onDrag; }
    // Raised just before OnDrag() turns true, while OnEndedDrag is raised just before it turns
    // false.
    engine::Event<> OnBeganDrag;
    engine::Event<> OnEndedDrag;

    void ChangeDetection(bool newStatus) { _canDetect = newStatus; }
    // The per-frame step.
    void Tick();
    void Detect();
    engine::Vector2 DragAmount() const { return _onDrag ? _delta : engine::Vector2::zero(); }

private:
    bool _onDrag = false;
    engine::Vector2 _initPos;
    engine::Vector2 _delta;
    engine::Vector2 _prevPos;
    InputService* _inputService;
    float _dragThreshold;
    InputAxis _inputAxis;
    bool _canDetect = true;
    bool _stopDetect = false;
};
