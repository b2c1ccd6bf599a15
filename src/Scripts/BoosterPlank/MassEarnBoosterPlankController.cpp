/*
 * Use raises the mass factor to 3, and Deinitialize returns it to 1.
 */
#include "Scripts/BoosterPlank/MassEarnBoosterPlankController.h"

void MassEarnBoosterPlankController::Use() {
    BoosterPlankController::Use();
    massModifier = 3;
}

void MassEarnBoosterPlankController::Deinitialize() {
    if (isUsing)
        massModifier = 1;
}
