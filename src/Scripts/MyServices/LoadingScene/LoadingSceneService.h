/*
 * Forwards scene requests to the state machine it is given and tells whether a named scene is
 * active.
 */
#pragma once
#include <string>

#include "Scripts/Infrastructure/Service.h"

class GameStateMachine;

// Starts the level and store loads.
class LoadingSceneService : public Service {
public:
    explicit LoadingSceneService(GameStateMachine* stateMachine) : _stateMachine(stateMachine) {}
    void LoadLevelScene(bool firstLaunch);
    void LoadStoreScene();
    bool IsSceneActive(const std::string& name) const;

private:
    // Not owned; it must be valid whenever a load method is called.
    GameStateMachine* _stateMachine;
};
