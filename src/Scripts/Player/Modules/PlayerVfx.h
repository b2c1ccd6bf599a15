#pragma once
#include "Scripts/Player/Modules/PlayerModule.h"
#include "engine/Event.h"

// Confetti when a sport object is bought.
class PlayerVfx : public PlayerModule {
public:
    using PlayerModule::PlayerModule;

    void Init() override;
    void Teardown() override;
    void ShotConfetti();

private:
    engine::ScopedConnection _sportObjectChanged;
};
