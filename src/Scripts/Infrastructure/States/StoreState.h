#pragma once
#include "Scripts/Infrastructure/States/IState.h"

// The store is on screen; leaving it writes the saved game.
class StoreState : public IEnterableState, public IExitableState {
public:
    StoreState() = default;
    void Enter() override;
    void Exit() override;
};
