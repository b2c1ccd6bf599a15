/*
 * Names a character body template; a missing JSON key leaves the name empty.
 */
#pragma once
#include <string>

#include "engine/Json.h"

struct PlayerSkinConfig {
    // Template of the character body.
    std::string prefab;

    // Skins are equal when their prefab names match.
    friend bool operator==(const PlayerSkinConfig&, const PlayerSkinConfig&) = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PlayerSkinConfig, prefab)
