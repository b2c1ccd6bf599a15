#pragma once
#include <string>

#include "Scripts/Infrastructure/States/IState.h"

class GameStateMachine;
class SceneLoader;
class AllServices;

// Registers every game service, in a fixed order, when it is built; entering it
// registers the store service and starts the first level load.
class BootstrapState : public IEnterableState {
public:
    BootstrapState(GameStateMachine* stateMachine, SceneLoader* sceneLoader, AllServices* services);
    void Enter() override;

    // True once every service of the list is registered.
    bool loaded = false;
    // What stopped the registration, as reported; empty while loaded.
    std::string failure;

private:
    void RegisterServices();
    GameStateMachine* _stateMachine;
    SceneLoader* _sceneLoader;
    AllServices* _services;
};
