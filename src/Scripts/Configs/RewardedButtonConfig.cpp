/*
 * Keeps the current sale step in the player preferences and picks the button data and a random
 * lifetime from the config. The step is clamped both when stored and when used.
 */
#include "Scripts/Configs/RewardedButtonConfig.h"

#include <algorithm>

#include "Scripts/Data/GamePrefsKeys.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"

namespace {
constexpr const char* RewardedLevelIndexKey = GamePrefsKeys::RewardedLevelIndex;
}

int RewardedButtonConfig::RewardedLevelIndex() const {
    return engine::PlayerPrefs::GetInt(RewardedLevelIndexKey, 0);
}

void RewardedButtonConfig::SetRewardedLevelIndex(int value) const {
    const int last = static_cast<int>(buttonsData.size()) - 1;
    // With no steps, last is -1 and the outer max still stores 0.
    engine::PlayerPrefs::SetInt(RewardedLevelIndexKey, std::max(0, std::min(value, last)));
}

float RewardedButtonConfig::GetRandomButtonLifetime() const {
    return engine::Random::Range(minRewardedButtonLifeTime, maxRewardedButtonLifeTime);
}

ButtonData RewardedButtonConfig::GetButtonData() const {
    if (buttonsData.empty())
        return ButtonData{};
    // The stored step may lie past a shorter list: 5 with three steps gives index 2.
    const int last = static_cast<int>(buttonsData.size()) - 1;
    return buttonsData[std::clamp(RewardedLevelIndex(), 0, last)];
}
