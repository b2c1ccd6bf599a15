/*
 * Sets, hides and restores the look of one icon; KeepLook has to run before the icon is first
 * rescaled, since ResetLook goes back to the scale stored there.
 */
#include "Scripts/MyServices/Rewards/FloatingReward.h"

#include "Scripts/Configs/RewardsConfig.h"
#include "engine/Transform.h"
#include "engine/UI/Image.h"

void FloatingReward::Init(const RewardContent& content) {
    if (image)
        image->SetSprite(content.icon);
}

void FloatingReward::DisableVisual() {
    if (image)
        image->SetEnabled(false);
}

void FloatingReward::KeepLook() {
    _baseScale = transform()->localScale();
}

void FloatingReward::ResetLook() {
    transform()->SetLocalScale(_baseScale);
    if (image)
        image->SetEnabled(true);
}
