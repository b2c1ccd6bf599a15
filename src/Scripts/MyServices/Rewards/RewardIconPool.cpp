/*
 * Prefers an idle icon to a new one, and records a new icon's scale at once, so that one shrunk to
 * nothing in flight comes back at full size.
 */
#include "Scripts/MyServices/Rewards/RewardIconPool.h"

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Transform.h"

FloatingReward* RewardIconPool::Take(const engine::Template& prefab, engine::Transform* parent) {
    if (FloatingReward* idle = ShowIdle(prefab.name(), parent)) {
        idle->ResetLook();
        return idle;
    }
    auto* icon = engine::Instantiate<FloatingReward>(prefab, parent);
    if (icon)
        icon->KeepLook();
    return icon;
}

void RewardIconPool::Return(const std::string& key, FloatingReward* icon) {
    Hide(key, icon);
}
