/*
 * Declares the battle state, which is both enterable and exitable, so the state machine calls Exit
 * when another state is entered.
 */
#pragma once
#include "Scripts/Infrastructure/States/IState.h"
#include "engine/Object.h"

class BattleManager;
class SceneLoader;
class ScreensService;

// A battle: loads "Battle" behind its lobby screen.
class BattleState : public IEnterableState, public IExitableState {
public:
    explicit BattleState(SceneLoader* sceneLoader) : _sceneLoader(sceneLoader) {}
    void Enter() override;
    void Exit() override;

private:
    void OnBattleSceneLoaded();
    // Not owned; the loader must outlive this state.
    SceneLoader* _sceneLoader;
    // Fetched anew on each Enter, as the services are looked up at run time.
    ScreensService* _screensService = nullptr;
    engine::Ref<BattleManager> _battleManager;
};
