/*
 * Keeps template names as plain strings read from JSON; nothing here checks that a template
 * exists, and a missing key gives an empty name.
 */
#pragma once
#include <string>

#include "engine/Json.h"

// Shared templates, by name.
struct PrefabsConfig {
    std::string floatingReward;
    std::string massIncomeItem;
    std::string tutorialHand;
    std::string playerController;
    std::string tapEffect;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PrefabsConfig, floatingReward, massIncomeItem, tutorialHand,
                                                playerController, tapEffect)
