#pragma once
#include <memory>

#include "engine/Rendering/Material.h"

namespace engine {

// Scene-wide drawing settings: the sky's material.
struct RenderSettingsState {
    std::shared_ptr<Material> skybox;
};

class RenderSettings {
public:
    static std::shared_ptr<Material> skybox();
    static void SetSkybox(std::shared_ptr<Material> material);
};

} // namespace engine
