/*
 * Gives the plank tests a player fixture with shortcuts to a character's plank module, its canvas
 * item and the plank settings. A test usually completes the battle tutorial, spawns a character
 * and then steps the host until Offered is true.
 */
#pragma once
#include <gtest/gtest.h>

#include "Scripts/BoosterPlank/BoosterPlankController.h"
#include "Scripts/BoosterPlank/BoosterPlankItem.h"
#include "Scripts/Data/Enums/TutorialType.h"
#include "Scripts/Player/Canvas/PlayerCanvas.h"
#include "Scripts/Player/Modules/PlayerBoosterPlanks.h"
#include "engine/GameObject.h"
#include "engine/UI/Slider.h"
#include "game/player/PlayerTestSupport.h"

// A level character with its modules, its planks on the real player template.
class PlankTest : public PlayerFixture {
protected:
    void CompleteBattleTutorial() {
        data->DataHolder().tutorialsData.completedTutorials.push_back(TutorialType::Battle);
    }
    static PlayerBoosterPlanks& PlanksOf(PlayerController* player) {
        // Dereferenced unchecked, so the player must already have its modules.
        return *player->Modules().Single<PlayerBoosterPlanks>();
    }
    static BoosterPlankItem* ItemOf(PlayerController* player) {
        return player->PlayerReferences()->playerCanvas->boosterPlank.get();
    }
    static bool Offered(PlayerController* player) {
        // Both parts are needed: while an effect runs the controller is still current but the item
        // is hidden, and that does not count as an offer.
        return PlanksOf(player).CurrentBoosterPlankController() && ItemOf(player)->gameObject()->activeSelf();
    }
    const BoosterPlankConfig& ConfigOf(BoosterPlankType type) {
        // The kind must be one the pack has a config for, as the result is dereferenced.
        return *data->MainGameConfig().boostersPackConfig.GetBoosterPlankConfig(type);
    }
};
