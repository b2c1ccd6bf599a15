#include "Scripts/Player/Modules/PlayerVfx.h"

#include "Scripts/Player/PlayerController.h"
#include "Scripts/Player/PlayerReferences.h"
#include "engine/Rendering/ParticleSystem.h"

void PlayerVfx::Init() {
    PlayerModule::Init();
}

void PlayerVfx::ShotConfetti() {
    auto* references = playerController->PlayerReferences();
    if (!references)
        return;
    for (auto& confetti : references->confettiVfx)
        if (confetti)
            confetti->Play();
}
