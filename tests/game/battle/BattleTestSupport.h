#pragma once
#include <gtest/gtest.h>

#include "Scripts/Battle/BattleManager.h"
#include "Scripts/Battle/BattlePlayerController.h"
#include "Scripts/Configs/MainGameConfig.h"
#include "Scripts/Helpers/ConvertHelper.h"
#include "Scripts/Infrastructure/States/BattleState.h"
#include "Scripts/Player/Modules/AbstractPlayerHeight.h"
#include "Scripts/UI/Screens/BattleLobbyScreen/BattleLobbyScreen.h"
#include "Scripts/UI/Screens/BattleResultScreen/BattleResultScreen.h"
#include "Scripts/UI/Screens/BattleScreen/BattleScreen.h"
#include "engine/FindObjects.h"
#include "engine/GameObject.h"
#include "engine/UI/Button.h"
#include "game/level/LevelTestSupport.h"

// The real game in the level, holding the third sport object, so the battle is offered.
class BattleTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        Data().playerSportObjectsData.currObjectIndex = 2;
        Screen()->UpdateBattleButton();
    }

    template <class T> static T* Open(ScreenID id) {
        T* screen = nullptr;
        Screens().TryGet(id, screen);
        return screen;
    }
    static BattleLobbyScreen* Lobby() { return Open<BattleLobbyScreen>(ScreenID::BattleLobbyScreen); }
    static BattleScreen* Hud() { return Open<BattleScreen>(ScreenID::BattleScreen); }
    static BattleResultScreen* Result() { return Open<BattleResultScreen>(ScreenID::BattleResultScreen); }
    static BattleManager* Manager() { return engine::FindObjectOfType<BattleManager>(); }
    static float StartHeight() { return StaticData().MainGameConfig().playersConfig.startHeight; }
    static float HeightOf(BattlePlayerController* player) {
        return player->Modules().Single<AbstractPlayerHeight>()->CurrentHeight();
    }
    // The mass worth of what the local character grew in this battle.
    static float LocalGain() {
        return ConvertHelper::HeightToMass(HeightOf(Manager()->LocalPlayer()) - StartHeight());
    }

    // Presses the in-game battle button and waits until the lobby can fight.
    void EnterLobby() {
        ASSERT_TRUE(Screen()->battleButton->gameObject()->activeSelf());
        Screen()->battleButton->Press();
        ASSERT_TRUE(game.InState<BattleState>());
        ASSERT_TRUE(game.host().StepUntil(
            [] { return Lobby() && Lobby()->fightButton->gameObject()->activeSelf(); }, 10));
        ASSERT_NE(Manager(), nullptr);
    }

    // Steps until the result screen opens; gainAtEnd keeps the local gain at the moment the
    // battle paid its mass (a lift under way goes on growing afterwards).
    void RunUntilResult() {
        gainAtEnd = -1;
        engine::ScopedConnection paid = Currency().CurrencyAdded().Connect([this](CurrencyID id) {
            if (id == CurrencyID::Mass && gainAtEnd < 0 && Manager())
                gainAtEnd = LocalGain();
        });
        ASSERT_TRUE(game.host().StepUntil([] { return Result() != nullptr; }, 30));
        ASSERT_GE(gainAtEnd, 0);
    }

    // Fight, first tap, and the whole battle time.
    void FightToTheEnd() {
        Lobby()->fightButton->Press();
        ASSERT_NE(Hud(), nullptr);
        Hud()->BgButton()->Press();
        ASSERT_TRUE(Manager()->BattleStarted());
        RunUntilResult();
    }

    float gainAtEnd = -1;
};
