#pragma once
#include "Scripts/Player/Modules/PlayerModule.h"

// Confetti when a sport object is bought.
class PlayerVfx : public PlayerModule {
public:
    using PlayerModule::PlayerModule;

    void Init() override;
    void ShotConfetti();
};
