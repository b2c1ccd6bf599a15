#pragma once
#include "engine/Math.h"

namespace engine {
class TestHost;

// One finger for tests: what it does shows from the next frame on. Tap and Drag
// step the host themselves.
class TestPointer {
public:
    explicit TestPointer(TestHost& host, int fingerId = 0) : _host(host), _fingerId(fingerId) {}

    void Press(Vector2 position);
    void Move(Vector2 position);
    void Release();
    // Moves in the same frame as it lifts (the drag's last movement).
    void Release(Vector2 position);
    void Cancel();

    // Press, one frame, release, one frame.
    void Tap(Vector2 position);
    // Press at `from`, `steps` frames of even moves to `to`, release, one frame.
    void Drag(Vector2 from, Vector2 to, int steps);

private:
    TestHost& _host;
    int _fingerId;
};

} // namespace engine
