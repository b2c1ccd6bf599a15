#pragma once
#include "Scripts/Infrastructure/States/IState.h"

class GameStateMachine;
class SceneLoader;
class LoadingCurtain;
class ScreensService;
class StaticDataService;

struct LoadLevelStateData {
    // True only for the level load the boot starts: the first of each run.
    bool firstLaunch = false;
};

// Loads "Level" behind the curtain, then enters the level.
class LoadLevelState : public IPayloadedEnterableState<LoadLevelStateData>, public IExitableState {
public:
    LoadLevelState(GameStateMachine* stateMachine, SceneLoader* sceneLoader, LoadingCurtain* loadingCurtain);
    void Enter(LoadLevelStateData stateData) override;
    void Exit() override;

private:
    void OnLoaded(LoadLevelStateData stateData);
    GameStateMachine* _stateMachine;
    SceneLoader* _sceneLoader;
    ScreensService* _screensService;
    StaticDataService* _staticDataService;
    LoadingCurtain* _loadingCurtain;
};
