/*
 * Finds the template name for a screen id, then loads it; later entries with the same id are
 * ignored.
 */
#include "Scripts/Configs/ScreensConfig.h"

#include "engine/Resources.h"

const engine::Template* ScreensConfig::GetScreen(ScreenID screenID) const {
    for (const auto& entry : screens)
        if (entry.screenID == screenID)
            return engine::Resources::LoadTemplate(entry.prefab);
    return nullptr;
}
