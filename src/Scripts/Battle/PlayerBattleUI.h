#pragma once
#include "Scripts/Player/Modules/PlayerModule.h"
#include "engine/Object.h"

class PlayerCanvas;

// The overhead canvas in the battle: the nickname only.
class PlayerBattleUI : public PlayerModule {
public:
    using PlayerModule::PlayerModule;

    void Init() override;
    ::PlayerCanvas* PlayerCanvas() const { return _playerCanvas.get(); }

private:
    engine::Ref<::PlayerCanvas> _playerCanvas;
};
