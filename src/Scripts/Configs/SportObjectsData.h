#pragma once
#include <vector>

#include "Scripts/Configs/PlayerSportObjectConfig.h"

// A list of sport objects; the game takes its sport objects from PlayersConfig instead.
struct SportObjectsData {
    std::vector<PlayerSportObjectConfig> SportObjects;

    // Null outside the list.
    const PlayerSportObjectConfig* GetWithIndex(int index) const;
    // The first equal entry's index, or -1.
    int GetIndex(const PlayerSportObjectConfig& config) const;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SportObjectsData, SportObjects)
