#pragma once
#include "engine/Component.h"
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
};
