/*
 * Entering and leaving are separate interfaces over a virtually inherited base, so a state that
 * implements both still holds one IState.
 */
#pragma once

// Marker base of every game state.
class IState {
public:
    virtual ~IState() = default;
};

class IEnterableState : public virtual IState {
public:
    virtual void Enter() = 0;
};

class IExitableState : public virtual IState {
public:
    virtual void Exit() = 0;
};

template <class TPayload> class IPayloadedEnterableState : public virtual IState {
public:
    virtual void Enter(TPayload payload) = 0;
};
