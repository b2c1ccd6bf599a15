/*
 * Declares a loading state without payload, whose work is split between Enter, which starts the
 * load, and OnLoaded, which finishes it.
 */
#pragma once
#include "Scripts/Infrastructure/States/IState.h"

class GameStateMachine;
class SceneLoader;
class LoadingCurtain;
class ScreensService;
class StaticDataService;

// Loads "Store" behind the curtain, then enters the store.
class LoadStoreState : public IEnterableState, public IExitableState {
public:
    LoadStoreState(GameStateMachine* stateMachine, SceneLoader* sceneLoader, LoadingCurtain* loadingCurtain);
    void Enter() override;
    void Exit() override;

private:
    void OnLoaded();
    // Used without a null check, as is the scene loader.
    GameStateMachine* _stateMachine;
    SceneLoader* _sceneLoader;
    ScreensService* _screensService;
    StaticDataService* _staticDataService;
    LoadingCurtain* _loadingCurtain;
};
