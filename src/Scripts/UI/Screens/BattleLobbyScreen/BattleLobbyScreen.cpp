/*
 * Runs the lobby in two phases. Initialize connects the buttons but hides them; BattleSceneLoaded
 * reveals them and takes the background away. SetupPlayersStats fills both sides of the
 * comparison, and the buttons then lead back to the level state or into the battle.
 */
#include "Scripts/UI/Screens/BattleLobbyScreen/BattleLobbyScreen.h"

#include "Scripts/Battle/BattleManager.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/Infrastructure/GameBootstrapper.h"
#include "Scripts/Infrastructure/States/GameStateMachine.h"
#include "Scripts/Infrastructure/States/LoadLevelState.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "Scripts/MyServices/Tutorials/TutorialsService.h"
#include "Scripts/UI/Screens/BattleLobbyScreen/BattleLobbyPlayer.h"
#include "engine/FindObjects.h"
#include "engine/GameObject.h"
#include "engine/UI/Button.h"

void BattleLobbyScreen::Initialize() {
    UIScreenAnimated::Initialize();
    // Opening the lobby moves the tutorials on by one step, but only while the battle tutorial is
    // not completed.
    if (dataService && !dataService->DataHolder().tutorialsData.IsCompleted(TutorialType::Battle))
        if (auto* tutorials = AllServices::Container().Single<TutorialsService>())
            tutorials->MoveToNextStep(false);
    if (backButton) {
        backButton->gameObject()->SetActive(false);
        backButton->onClick.AddListener<&BattleLobbyScreen::OnBack>(this);
    }
    // Hidden until BattleSceneLoaded, because a fight needs the BattleManager that OnFight looks
    // for in the scene.
    if (fightButton) {
        fightButton->gameObject()->SetActive(false);
        fightButton->onClick.AddListener<&BattleLobbyScreen::OnFight>(this);
    }
}

void BattleLobbyScreen::Show() {
    gameObject()->SetActive(true);
}

void BattleLobbyScreen::BattleSceneLoaded() {
    if (backButton)
        backButton->gameObject()->SetActive(true);
    if (fightButton)
        fightButton->gameObject()->SetActive(true);
    if (bgObj)
        bgObj->SetActive(false);
}

void BattleLobbyScreen::SetupPlayersStats(BattlePlayerController* localPlayer,
                                          BattlePlayerController* botPlayer) {
    // The order of the arguments matters: the first player is the one whose values are shown, the
    // second the one compared against.
    if (localPlayerStats)
        localPlayerStats->Init(localPlayer, botPlayer);
    if (botStats)
        botStats->Init(botPlayer, localPlayer);
}

void BattleLobbyScreen::OnBack() {
    if (auto* boot = GameBootstrapper::instance())
        if (auto* machine = boot->GameStateMachine())
            machine->Enter<LoadLevelState, LoadLevelStateData>(LoadLevelStateData{false});
}

void BattleLobbyScreen::OnFight() {
    // Looked up on the press and not in Initialize, since this screen can be up before the battle
    // scene has loaded.
    if (auto* manager = engine::FindObjectOfType<BattleManager>())
        manager->EnterBattle();
}
