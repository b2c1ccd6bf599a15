/*
 * Queues pointer events as they are fed and replays them once per frame, so readers see one
 * settled state. The constructor hooks NextFrame to the engine's input phase. NextFrame ages the
 * old touches, passes the queue through Apply, copies the button state into the _frame arrays that
 * the mouse readers use, then runs the after-input steps. Apply returns false for an event that
 * has to wait, and NextFrame requeues it along with later events of the same finger or of the
 * mouse.
 */
#include "engine/Input/InputState.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {
namespace {
bool Contains(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}
bool ValidButton(int button) {
    return button >= 0 && button < InputState::kMouseButtons;
}
} // namespace

InputState::InputState() {
    Engine::Instance().AddPhaseHook(FramePhase::Input, [this] { NextFrame(); });
}

InputState& InputState::Current() {
    return Engine::Instance().System<InputState>();
}

void InputState::TouchDown(int fingerId, Vector2 position) {
    _pending.push_back({Kind::TouchDown, fingerId, position});
}
void InputState::TouchMove(int fingerId, Vector2 position) {
    _pending.push_back({Kind::TouchMove, fingerId, position});
}
void InputState::TouchUp(int fingerId) {
    _pending.push_back({Kind::TouchUp, fingerId, {}});
}
void InputState::TouchCancel(int fingerId) {
    _pending.push_back({Kind::TouchCancel, fingerId, {}});
}
void InputState::MouseMove(Vector2 position) {
    _pending.push_back({Kind::MouseMove, 0, position});
}

void InputState::MouseDown(int button) {
    // Bad button numbers are dropped before queueing because Apply indexes the button arrays with
    // the id unchecked.
    if (ValidButton(button))
        _pending.push_back({Kind::MouseDown, button, {}});
}

void InputState::MouseUp(int button) {
    if (ValidButton(button))
        _pending.push_back({Kind::MouseUp, button, {}});
}

bool InputState::MouseHeld(int button) const {
    return ValidButton(button) && _frameHeld[button];
}
bool InputState::MouseWentDown(int button) const {
    return ValidButton(button) && _frameDown[button];
}
bool InputState::MouseWentUp(int button) const {
    return ValidButton(button) && _frameUp[button];
}

// False means "try again next frame". An event that has no effect, such as lifting an unknown
// finger, still returns true; otherwise it would stay in the queue forever.
bool InputState::Apply(const Pending& e, std::vector<int>& changedFingers, std::vector<int>& changedButtons) {
    auto find = [this](int id) {
        return std::find_if(_touches.begin(), _touches.end(), [id](const Touch& t) {
            // A lifted touch stays listed until the next NextFrame, so it must be skipped here or
            // a move could alter it.
            return t.fingerId == id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
        });
    };
    switch (e.kind) {
    case Kind::TouchDown:
        if (Contains(changedFingers, e.id))
            return false;
        if (find(e.id) == _touches.end()) {
            _touches.push_back({e.id, e.position, {}, TouchPhase::Began});
            changedFingers.push_back(e.id);
        }
        return true;
    case Kind::TouchMove: {
        // A finger that began this frame may still move in it; only a move after its lift has to
        // wait.
        if (Contains(changedFingers, e.id) && find(e.id) == _touches.end())
            return false;
        auto it = find(e.id);
        if (it != _touches.end()) {
            // Moves within a frame add up: from x 10 to 14 to 20 gives a delta of 4 + 6 = 10. A
            // touch that began this frame keeps Began, so the press is not hidden by the move.
            it->deltaPosition += e.position - it->position;
            it->position = e.position;
            if (it->phase != TouchPhase::Began && !(it->deltaPosition == Vector2()))
                it->phase = TouchPhase::Moved;
        }
        return true;
    }
    case Kind::TouchUp:
    case Kind::TouchCancel: {
        if (Contains(changedFingers, e.id))
            return false;
        auto it = find(e.id);
        if (it != _touches.end()) {
            it->phase = e.kind == Kind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
            changedFingers.push_back(e.id);
        }
        return true;
    }
    case Kind::MouseMove:
        _mousePosition = e.position;
        return true;
    case Kind::MouseDown:
        if (Contains(changedButtons, e.id))
            return false;
        if (!_mouseHeld[e.id]) {
            _mouseHeld[e.id] = _mouseDown[e.id] = true;
            changedButtons.push_back(e.id);
        }
        return true;
    case Kind::MouseUp:
        if (Contains(changedButtons, e.id))
            return false;
        if (_mouseHeld[e.id]) {
            _mouseHeld[e.id] = false;
            _mouseUp[e.id] = true;
            changedButtons.push_back(e.id);
        }
        return true;
    }
    return true;
}

void InputState::NextFrame() {
    // Ended touches have now been visible for one frame. Removing them before the replay lets the
    // same finger id begin again.
    std::erase_if(_touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : _touches) {
        // Stationary is the starting point; a move replayed below turns it into Moved.
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    _mouseDown.fill(false);
    _mouseUp.fill(false);

    // Events for a finger or button that already changed this frame wait for the
    // next one, and so does everything after them for that device.
    auto& changedFingers = _changedFingers;
    auto& changedButtons = _changedButtons;
    auto& heldFingers = _heldFingers;
    auto& later = _later;
    changedFingers.clear();
    changedButtons.clear();
    heldFingers.clear();
    later.clear();
    bool mouseHeldBack = false;
    for (const Pending& e : _pending) {
        bool isMouse = e.kind == Kind::MouseMove || e.kind == Kind::MouseDown || e.kind == Kind::MouseUp;
        // Take down, up, down of one finger in one batch: the first applies, Apply refuses the up,
        // and the second down is blocked here, so order holds over three frames. The mouse has one
        // flag for all its events, so a move queued after a waiting release cannot overtake it.
        bool blocked = isMouse ? mouseHeldBack : Contains(heldFingers, e.id);
        if (blocked || !Apply(e, changedFingers, changedButtons)) {
            later.push_back(e);
            if (isMouse)
                mouseHeldBack = true;
            else if (!Contains(heldFingers, e.id))
                heldFingers.push_back(e.id);
        }
    }
    std::swap(_pending, later);

    // Touch simulation changes the copied button arrays, not _mouseHeld, so a finger's hold does
    // not linger as a real button press after it lifts.
    _frameHeld = _mouseHeld;
    _frameDown = _mouseDown;
    _frameUp = _mouseUp;
    _frameMousePosition = _mousePosition;
    if (simulateMouseWithTouches && !_touches.empty()) {
        const Touch& first = _touches.front();
        bool ended = first.phase == TouchPhase::Ended || first.phase == TouchPhase::Canceled;
        _frameDown[0] = _frameDown[0] || first.phase == TouchPhase::Began;
        _frameUp[0] = _frameUp[0] || ended;
        _frameHeld[0] = _frameHeld[0] || !ended;
        _mousePosition = _frameMousePosition = first.position; // stays where the finger left
    }

    for (std::size_t i = 0; i < _afterInput.size(); ++i) {
        // The copy keeps the running function alive if adding a step reallocates the vector. An
        // added step runs in this same pass, as the size is read again.
        auto step = _afterInput[i]; // a step may add another
        step();
    }
}

} // namespace engine
