/*
 * Follows one pointer gesture from press to release. A press records the start point, a hold then
 * either becomes a drag or is given up, and a release ends it. While dragging, each held frame's
 * movement since the previous one is kept for DragAmount.
 */
#include "Scripts/Player/Input/InputDragDetector.h"

#include <cmath>

#include "Scripts/MyServices/Input/InputService.h"

InputDragDetector::InputDragDetector(InputService* inputService, float dragThreshold, InputAxis inputAxis)
    : _inputService(inputService), _dragThreshold(dragThreshold), _inputAxis(inputAxis) {}

void InputDragDetector::Tick() {
    if (_canDetect)
        Detect();
}

void InputDragDetector::Detect() {
    if (!_inputService)
        return;
    if (_inputService->WasClicked()) {
        _initPos = _prevPos = _inputService->GetInputPos();
        _stopDetect = false;
    } else if (_inputService->IsHold() && !_onDrag && !_stopDetect) {
        const engine::Vector2 p = _inputService->GetInputPos();
        const float dx = std::fabs(p.x - _initPos.x);
        const float dy = std::fabs(p.y - _initPos.y);
        const float main = _inputAxis == InputAxis::Horizontal ? dx : dy;
        const float cross = _inputAxis == InputAxis::Horizontal ? dy : dx;
        // The chosen axis is tested first: with a threshold of 10, a move of 12 along it and 30
        // across it still starts a drag.
        if (main > _dragThreshold) {
            OnBeganDrag.Raise();
            _onDrag = true;
        } else if (cross > _dragThreshold) {
            // Rules out this gesture until the next press.
            _stopDetect = true;
        }
    } else if (_inputService->IsHold() && _onDrag) {
        const engine::Vector2 p = _inputService->GetInputPos();
        _delta = p - _prevPos;
        _prevPos = p;
    } else if (_inputService->WasReleased()) {
        if (_onDrag)
            OnEndedDrag.Raise();
        _onDrag = false;
    }
}
