#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class ParticleSystem;
class Transform;
class GameObject;
} // namespace engine
class PlayerCanvas;

// Scene references of a character, set on its template.
class PlayerReferences : public engine::Component {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> confettiVfx;
    // Holds the body; its uniform scale is the character's size.
    engine::Ref<engine::Transform> skinHolder;
    engine::Ref<engine::Transform> canvasHolder;
    // What the camera looks at.
    engine::Ref<engine::Transform> cameraPivot;
    engine::Ref<PlayerCanvas> playerCanvas;
    // The blob shadow.
    engine::Ref<engine::GameObject> shadow;
};
