/*
 * Builds the six states once and keeps them for the machine's lifetime; entering a state never
 * creates it. None is active until the first Enter.
 */
#include "Scripts/Infrastructure/States/GameStateMachine.h"

#include "Scripts/Infrastructure/States/BattleState.h"
#include "Scripts/Infrastructure/States/BootstrapState.h"
#include "Scripts/Infrastructure/States/LevelState.h"
#include "Scripts/Infrastructure/States/LoadLevelState.h"
#include "Scripts/Infrastructure/States/LoadStoreState.h"
#include "Scripts/Infrastructure/States/StoreState.h"

GameStateMachine::GameStateMachine(SceneLoader* sceneLoader, LoadingCurtain* loadingCurtain,
                                   AllServices* services) {
    // Must stay first: its constructor fills the service slots.
    Add<BootstrapState>(this, sceneLoader, services);
    Add<LoadLevelState>(this, sceneLoader, loadingCurtain);
    Add<LevelState>();
    Add<LoadStoreState>(this, sceneLoader, loadingCurtain);
    Add<StoreState>();
    Add<BattleState>(sceneLoader);
}

// Defined where the headers with the complete state types are included.
GameStateMachine::~GameStateMachine() = default;
