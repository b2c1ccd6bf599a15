#pragma once
#include "Scripts/UI/Screens/UIScreenAnimated.h"
#include "engine/Object.h"

namespace engine {
class Button;
class GameObject;
} // namespace engine
class BattleLobbyPlayer;
class BattlePlayerController;

// The lobby before a battle: shown while "Battle" loads, then compares the two participants
// and offers the fight or the way back.
class BattleLobbyScreen : public UIScreenAnimated {
public:
    // Set on the template.
    engine::Ref<engine::GameObject> bgObj;
    engine::Ref<BattleLobbyPlayer> localPlayerStats;
    engine::Ref<BattleLobbyPlayer> botStats;
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Button> fightButton;

    ScreenID GetScreenID() const override { return ScreenID::BattleLobbyScreen; }
    void Initialize() override;
    // At once, without the fade-in: it covers the scene load.
    void Show() override;

    void BattleSceneLoaded();
    void SetupPlayersStats(BattlePlayerController* localPlayer, BattlePlayerController* botPlayer);

private:
    void OnBack();
    void OnFight();
};
