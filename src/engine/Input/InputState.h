#pragma once
#include <array>
#include <functional>
#include <vector>

#include "engine/Input/Touch.h"
#include "engine/Math.h"

namespace engine {

// Per-engine pointer state. The test host or the front end feeds events at any
// time; each frame's input step takes them in, so every component in a frame
// sees the same touches and buttons. A finger or button changes phase at most
// once a frame (a press and a release fed together show over two frames).
class InputState {
public:
    static constexpr int kMouseButtons = 3;

    InputState();
    InputState(const InputState&) = delete;
    InputState& operator=(const InputState&) = delete;

    static InputState& Current();

    // Feeding; the positions are screen pixels.
    void TouchDown(int fingerId, Vector2 position);
    void TouchMove(int fingerId, Vector2 position);
    void TouchUp(int fingerId);
    void TouchCancel(int fingerId);
    void MouseMove(Vector2 position);
    void MouseDown(int button);
    void MouseUp(int button);

    // Work that reads the new frame's input (the event system), in the order added.
    void AfterInput(std::function<void()> step) { _afterInput.push_back(std::move(step)); }

    // This frame's state.
    const std::vector<Touch>& Touches() const { return _touches; }
    bool MouseHeld(int button) const;
    bool MouseWentDown(int button) const;
    bool MouseWentUp(int button) const;
    Vector2 MousePosition() const { return _frameMousePosition; }

    // As on phones: the first touch also drives mouse button 0 and the mouse position.
    bool simulateMouseWithTouches = true;

    // Takes in the events fed since the last frame; the engine's input step.
    void NextFrame();

private:
    enum class Kind { TouchDown, TouchMove, TouchUp, TouchCancel, MouseMove, MouseDown, MouseUp };
    struct Pending {
        Kind kind;
        int id;
        Vector2 position;
    };
    bool Apply(const Pending& e, std::vector<int>& changedFingers, std::vector<int>& changedButtons);

    std::vector<Pending> _pending;
    // NextFrame's working lists, kept so that a frame with input allocates nothing.
    std::vector<Pending> _later;
    std::vector<int> _changedFingers, _changedButtons, _heldFingers;
    std::vector<Touch> _touches;
    std::array<bool, kMouseButtons> _mouseHeld{};
    std::array<bool, kMouseButtons> _mouseDown{};
    std::array<bool, kMouseButtons> _mouseUp{};
    Vector2 _mousePosition;
    std::array<bool, kMouseButtons> _frameHeld{};
    std::array<bool, kMouseButtons> _frameDown{};
    std::array<bool, kMouseButtons> _frameUp{};
    Vector2 _frameMousePosition;
    std::vector<std::function<void()>> _afterInput;
};

} // namespace engine
