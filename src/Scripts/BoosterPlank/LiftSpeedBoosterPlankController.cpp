/*
 * Use raises the level offset from 1 to 5; Deinitialize restores it after a Use.
 */
#include "Scripts/BoosterPlank/LiftSpeedBoosterPlankController.h"

void LiftSpeedBoosterPlankController::Use() {
    BoosterPlankController::Use();
    additionalSpeedLevel = 5;
}

void LiftSpeedBoosterPlankController::Deinitialize() {
    if (isUsing)
        additionalSpeedLevel = 1;
}
