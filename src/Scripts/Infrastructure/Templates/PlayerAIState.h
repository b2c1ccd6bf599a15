#pragma once

class PlayerAILogic;

// One behaviour of a bot; the logic keeps one working at a time, by priority.
class PlayerAIState {
public:
    explicit PlayerAIState(PlayerAILogic* aiLogic_) : aiLogic(aiLogic_) {}
    virtual ~PlayerAIState() = default;

    PlayerAILogic* aiLogic;

    bool IsWorking() const { return _isWorking; }
    // A smaller value takes precedence.
    virtual int Priority() const = 0;
    virtual void TickState() = 0;
    void Toggle(bool value) { _isWorking = value; }

private:
    bool _isWorking = false;
};

// The state the template starts with.
class PlayerAIExample : public PlayerAIState {
public:
    using PlayerAIState::PlayerAIState;
    int Priority() const override { return 1; }
    void TickState() override {}
};
