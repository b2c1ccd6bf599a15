#pragma once
#include <string>

#include "engine/Json.h"

struct PlayerSportObjectConfig {
    // Template of the held object.
    std::string playerSportObjectPrefab;
    // Mass one lift earns.
    float massIncome = 0;
    // Money to buy it.
    float price = 0;
    std::string iconSprite;

    friend bool operator==(const PlayerSportObjectConfig&, const PlayerSportObjectConfig&) = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PlayerSportObjectConfig, playerSportObjectPrefab, massIncome,
                                                price, iconSprite)
