/*
 * Forwards effects to FXManager for one second; without a manager, nothing plays.
 */
#include "Scripts/Helpers/Fx/ExampleFxManager.h"

#include "Scripts/Helpers/Fx/FXManager.h"

void ExampleFxManager::PlayFX(FxEnum fx) {
    if (FXManager* manager = FXManager::Instance())
        manager->SpawnFX(fx, engine::Vector3::zero(), 1.0f);
}
