#pragma once
#include "Scripts/Player/Modules/PlayerModule.h"
#include "engine/Event.h"
#include "engine/Object.h"

class BattleManager;

// Keeps the battle camera above and in front of the scene's pivot as the local player grows.
class PlayerBattleCamera : public PlayerModule {
public:
    explicit PlayerBattleCamera(PlayerController* playerController);

    void Init() override;
    void UpdateCamera(bool immediately);

private:
    engine::Ref<BattleManager> _battleManager;
    float _cameraAngle = 0;
    float _baseSkinBoxDiagonal = 0;
    engine::ScopedConnection _update;
};
