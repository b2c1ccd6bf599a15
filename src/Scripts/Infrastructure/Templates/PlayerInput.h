#pragma once

// A source of horizontal steering input for a player.
class PlayerInput {
public:
    virtual ~PlayerInput() = default;

    int screenWidth = 0;

    virtual bool IsAccelerating() const = 0;
    virtual bool StopAccelerating() const = 0;
    virtual float GetDelta() = 0;
    virtual void Clear() {}
};
