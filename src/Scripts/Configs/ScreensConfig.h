#pragma once
#include <string>
#include <vector>

#include "Scripts/Data/Enums/ScreenID.h"
#include "engine/Json.h"

namespace engine {
class Template;
}

// One screen template and the ScreenID of the screen it builds.
struct ScreenEntry {
    ScreenID screenID = ScreenID::Unknown;
    std::string prefab;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ScreenEntry, screenID, prefab)

struct ScreensConfig {
    std::vector<ScreenEntry> screens;

    // The template of the first entry with that id; null when there is none or the
    // template is not registered.
    const engine::Template* GetScreen(ScreenID screenID) const;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ScreensConfig, screens)
