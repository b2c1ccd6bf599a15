#pragma once
#include <functional>

#include "Scripts/Configs/BoostersPackConfig.h"

// What the booster offer screen shows and does on accept.
struct BoosterScreenData {
    BoosterConfig boosterConfig;
    std::function<void()> onAccept;
};
