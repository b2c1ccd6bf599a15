#pragma once
#include "Scripts/Configs/ConfigJson.h"

struct InGameScreenConfig {
    // How many coming sport objects are listed.
    int nextSportObjectsCount = 0;
    engine::Color localPlayerNickTextColor;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(InGameScreenConfig, nextSportObjectsCount,
                                                localPlayerNickTextColor)
