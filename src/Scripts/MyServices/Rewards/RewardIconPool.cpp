#include "Scripts/MyServices/Rewards/RewardIconPool.h"

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Transform.h"

FloatingReward* RewardIconPool::Take(const engine::Template& prefab, engine::Transform* parent) {
    if (FloatingReward* idle = GetIntanceFromPool(prefab.name())) {
        engine::Transform* t = idle->transform();
        if (t->parent() != parent)
            t->SetParent(parent, false);
        t->SetAsLastSibling();
        idle->ResetLook();
        idle->gameObject()->SetActive(true);
        return idle;
    }
    auto* icon = engine::Instantiate<FloatingReward>(prefab, parent);
    if (icon)
        icon->KeepLook();
    return icon;
}

void RewardIconPool::Return(const std::string& key, FloatingReward* icon) {
    if (!icon || !icon->IsAlive())
        return;
    icon->gameObject()->SetActive(false);
    ReturnInstanceToPool(key, icon);
}
