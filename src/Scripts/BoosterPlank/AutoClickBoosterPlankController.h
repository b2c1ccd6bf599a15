#pragma once
#include "Scripts/BoosterPlank/BoosterPlankController.h"
#include "engine/Object.h"

class PlayerController;

// Asks for a manual lift every frame; lifts take a fifth of their time.
class AutoClickBoosterPlankController : public BoosterPlankController {
public:
    AutoClickBoosterPlankController(const BoosterPlankConfig& config, PlayerController* playerController);

    void OnUpdate() override;
    void Use() override;
    void Deinitialize() override;
    // The factor on a lift's duration.
    float SpeedMultiplier() const { return 1.0f / speedMultiplier; }

private:
    engine::Ref<PlayerController> playerController;
    float speedMultiplier = 1;
};
