/*
 * Turns load requests into state changes: both load methods only enter a state of the game state
 * machine, firstLaunch travelling as the level state's data, while IsSceneActive compares exact
 * scene names.
 */
#include "Scripts/MyServices/LoadingScene/LoadingSceneService.h"

#include "Scripts/Infrastructure/States/GameStateMachine.h"
#include "Scripts/Infrastructure/States/LoadLevelState.h"
#include "Scripts/Infrastructure/States/LoadStoreState.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

void LoadingSceneService::LoadLevelScene(bool firstLaunch) {
    _stateMachine->Enter<LoadLevelState, LoadLevelStateData>(LoadLevelStateData{firstLaunch});
}

void LoadingSceneService::LoadStoreScene() {
    _stateMachine->Enter<LoadStoreState>();
}

bool LoadingSceneService::IsSceneActive(const std::string& name) const {
    return engine::SceneManager::GetActiveScene().name() == name;
}
