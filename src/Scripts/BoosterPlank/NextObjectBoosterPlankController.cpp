/*
 * Shifts the item level by five while the plank runs and has the local player's item assigned
 * again at both ends. The modifier changes before the reassignment, so code that reads it during
 * AssignItem gets the new value.
 */
#include "Scripts/BoosterPlank/NextObjectBoosterPlankController.h"

#include "Scripts/Player/ILevelManager.h"
#include "Scripts/Player/Modules/PlayerItems.h"
#include "Scripts/Player/PlayerController.h"
#include "engine/FindObjects.h"

void NextObjectBoosterPlankController::Use() {
    BoosterPlankController::Use();
    itemLevelModifier = 5;
    ReassignLocalPlayerItem();
}

// Without a Use there is no shift to undo, so the item is left alone.
void NextObjectBoosterPlankController::Deinitialize() {
    if (!isUsing)
        return;
    itemLevelModifier = 0;
    ReassignLocalPlayerItem();
}

void NextObjectBoosterPlankController::ReassignLocalPlayerItem() {
    PlayerController* player = nullptr;
    for (engine::Component* component : engine::FindObjectsOfType<engine::Component>())
        if (auto* level = dynamic_cast<ILevelManager*>(component)) {
            // The search ends at the first level manager, even if its local player is null.
            player = level->LocalPlayer();
            break;
        }
    if (!player)
        return;
    if (auto* items = player->Modules().Single<PlayerItems>())
        items->AssignItem(nullptr, false, false);
}
