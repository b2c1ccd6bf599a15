/*
 * Plays the character's confetti when SportObjectsService raises sportObjectChanged; Init
 * subscribes and Teardown unsubscribes.
 */
#include "Scripts/Player/Modules/PlayerVfx.h"

#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/SportObjects/SportObjectsService.h"
#include "Scripts/Player/PlayerController.h"
#include "Scripts/Player/PlayerReferences.h"
#include "engine/Rendering/ParticleSystem.h"

void PlayerVfx::Init() {
    PlayerModule::Init();
    // Without the service nothing is subscribed, and confetti needs a direct call.
    if (auto* sportObjects = AllServices::Container().Single<SportObjectsService>())
        _sportObjectChanged =
            sportObjects->sportObjectChanged.Connect(playerController, [this] { ShotConfetti(); });
}

void PlayerVfx::Teardown() {
    // Replacing the connection with an empty one drops the handler, which captures this.
    _sportObjectChanged = {};
}

void PlayerVfx::ShotConfetti() {
    auto* references = playerController->PlayerReferences();
    if (!references)
        return;
    for (auto& confetti : references->confettiVfx)
        if (confetti)
            confetti->Play();
}
