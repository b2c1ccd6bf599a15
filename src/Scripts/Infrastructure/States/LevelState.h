#pragma once
#include "Scripts/Infrastructure/States/IState.h"

class ScreensService;

// The level is on screen: the in-game screen is open.
class LevelState : public IEnterableState, public IExitableState {
public:
    LevelState();
    void Enter() override;
    void Exit() override;

private:
    ScreensService* _screensService;
};
