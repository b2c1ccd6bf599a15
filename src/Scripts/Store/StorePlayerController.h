#pragma once
#include "Scripts/Player/PlayerController.h"
#include "engine/Object.h"

class StoreManager;

// The store's display character: a skin module and an animator, worn by the carousel's
// middle body.
class StorePlayerController : public PlayerController {
public:
    using PlayerController::Init;
    void Init();

private:
    engine::Ref<StoreManager> _storeManager;
};
