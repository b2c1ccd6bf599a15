#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Image;
}
struct RewardContent;

// One flying reward icon.
class FloatingReward : public engine::Component {
public:
    engine::Ref<engine::Image> image;

    void Init(const RewardContent& content);
    // The icon that only marks a start point is never seen.
    void DisableVisual();
    // Kept from a new copy: a pooled icon is shown again with that look.
    void KeepLook();
    void ResetLook();

private:
    engine::Vector3 _baseScale = engine::Vector3::one();
};
