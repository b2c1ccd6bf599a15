/*
 * Reads and replaces the one skybox pointer held in the running engine's RenderSettingsState;
 * setting null clears it.
 */
#include "engine/Rendering/RenderSettings.h"

#include "engine/Engine.h"

namespace engine {

std::shared_ptr<Material> RenderSettings::skybox() {
    return Engine::Instance().System<RenderSettingsState>().skybox;
}

void RenderSettings::SetSkybox(std::shared_ptr<Material> material) {
    Engine::Instance().System<RenderSettingsState>().skybox = std::move(material);
}

} // namespace engine
