#pragma once
#include <string>
#include <vector>

#include "engine/Json.h"

struct ButtonData {
    // The sale multiplier.
    int value = 1;
    std::string sprite;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ButtonData, value, sprite)

// The rewarded sale's ladder of offers.
class RewardedButtonConfig {
public:
    int MinLevelToShow() const { return minLevelToShow; }

    // The preference "RewardedLevelIndex" (0 when absent).
    int RewardedLevelIndex() const;
    // Stores the value clamped to the steps of buttonsData.
    void SetRewardedLevelIndex(int value) const;

    // Between the shortest and the longest life, both included.
    float GetRandomButtonLifetime() const;
    // The step of RewardedLevelIndex (kept inside the list); a multiplier of 1 when there
    // are no steps.
    ButtonData GetButtonData() const;

    const std::vector<ButtonData>& ButtonsData() const { return buttonsData; }

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(RewardedButtonConfig, buttonsData, minLevelToShow,
                                                minRewardedButtonLifeTime, maxRewardedButtonLifeTime)

private:
    std::vector<ButtonData> buttonsData;
    int minLevelToShow = 4;
    float minRewardedButtonLifeTime = 30;
    float maxRewardedButtonLifeTime = 120;
};
