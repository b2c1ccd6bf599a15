#pragma once
#include <string>
#include <vector>

#include "engine/Json.h"

struct FxData {
    // Template of the particle effect.
    std::string prefab;
    // Copies made in advance.
    int pooledByDefaultCount = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FxData, prefab, pooledByDefaultCount)

// The effect pool's templates, indexed by the FxEnum value.
struct FxSettings {
    std::vector<FxData> fxDatas;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FxSettings, fxDatas)
