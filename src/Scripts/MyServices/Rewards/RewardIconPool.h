#pragma once
#include <string>

#include "Scripts/Helpers/PoolSystem.h"
#include "Scripts/MyServices/Rewards/FloatingReward.h"

namespace engine {
class Template;
class Transform;
} // namespace engine

// Reward icons that have landed, hidden and shown again for the next flight rather than
// destroyed and made anew; one key per template.
class RewardIconPool : public PoolSystem<FloatingReward> {
public:
    // An idle icon of the template, shown again as the last child of `parent`, or a new one there.
    FloatingReward* Take(const engine::Template& prefab, engine::Transform* parent);
    // Hides the icon and keeps it for the next Take of its template.
    void Return(const std::string& key, FloatingReward* icon);
};
