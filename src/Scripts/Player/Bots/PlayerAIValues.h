#pragma once
#include "Scripts/Configs/PlayerSportObjectConfig.h"
#include "engine/Component.h"
#include "engine/Object.h"

class SkinObject;

// Tuning of a level bot, set in the scene (initHeight and skinObject by the controller).
class PlayerAIValues : public engine::Component {
public:
    // The bot belongs to the review-phase line-up.
    bool isReviewPhaseBot = false;
    PlayerSportObjectConfig sportObjectConfig;
    engine::Ref<::SkinObject> skinObject;
    float initHeight = 0;

    // Each line-up shows only in its own phase: a bot of the other one removes itself.
    void Awake() override;
};
