/*
 * Requests a manual lift from the player on each OnUpdate call. Use raises the speed multiplier to
 * 5, and Deinitialize puts it back to 1, but only if the booster is in use.
 */
#include "Scripts/BoosterPlank/AutoClickBoosterPlankController.h"

#include "Scripts/Player/PlayerController.h"

AutoClickBoosterPlankController::AutoClickBoosterPlankController(const BoosterPlankConfig& config,
                                                                 PlayerController* playerController)
    : BoosterPlankController(config), playerController(playerController) {}

void AutoClickBoosterPlankController::OnUpdate() {
    if (playerController)
        playerController->Lift(false);
}

void AutoClickBoosterPlankController::Use() {
    BoosterPlankController::Use();
    speedMultiplier = 5;
}

void AutoClickBoosterPlankController::Deinitialize() {
    if (isUsing)
        speedMultiplier = 1;
}
