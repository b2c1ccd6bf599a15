/*
 * Carries the outcome of one battle to the result screen, along with the manager that its buttons
 * call back.
 */
#pragma once
#include "Scripts/Battle/BattleManager.h"
#include "engine/Object.h"

// What the result screen shows.
struct BattleResultScreenData {
    BattleResultScreenData(BattleManager* battleManager_, bool isWin_, float massDifference_)
        : battleManager(battleManager_), isWin(isWin_), massDifference(massDifference_) {}

    engine::Ref<BattleManager> battleManager;
    bool isWin = false;
    // The base amount, before a roulette multiplier is applied.
    float massDifference = 0;
};
