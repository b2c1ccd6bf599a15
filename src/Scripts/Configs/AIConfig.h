#pragma once
#include <string>
#include <vector>

#include "Scripts/Configs/ConfigJson.h"

// Level bots.
struct AIConfig {
    // Percentage: a bot's height limit as a multiple of its start height (1 to 2).
    float increaseHeightAmount = 0;
    // Shortest and longest pause between a bot's lifts.
    engine::Vector2 liftDelayBounds;
    // If local player has X% of bot init weight.
    float startLiftingThreshold = 0;
    // Taunt sprites.
    std::vector<std::string> phrases;
    float phraseHeightThreshold = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AIConfig, increaseHeightAmount, liftDelayBounds,
                                                startLiftingThreshold, phrases, phraseHeightThreshold)
