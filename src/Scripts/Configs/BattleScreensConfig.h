/*
 * Holds the colours and title sprite names for a won and a lost battle, read from JSON by member
 * name; a missing key takes the default-constructed value.
 */
#pragma once
#include <string>

#include "Scripts/Configs/ConfigJson.h"

struct BattleScreensConfig {
    engine::Color lobbyLoseColor;
    engine::Color lobbyWinColor;
    std::string resultWinTitleSprite;
    std::string resultLoseTitleSprite;
    engine::Color resultWinColor;
    engine::Color resultLoseColor;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BattleScreensConfig, lobbyLoseColor, lobbyWinColor,
                                                resultWinTitleSprite, resultLoseTitleSprite, resultWinColor,
                                                resultLoseColor)
