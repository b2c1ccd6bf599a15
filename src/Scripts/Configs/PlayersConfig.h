/*
 * Groups the character tuning values and reads them from one JSON object, using the member names
 * as keys. The numbers default to 0, so real tuning has to come from the asset. Just the choice
 * between the two skin lists has logic, in PlayerSkinConfigs.
 */
#pragma once
#include <vector>

#include "Scripts/Configs/ConfigJson.h"
#include "Scripts/Configs/PlayerSkinConfig.h"
#include "Scripts/Configs/PlayerSportObjectConfig.h"
#include "engine/Rendering/AnimationCurve.h"

// Character tuning.
struct PlayersConfig {
    // Returned by PlayerSkinConfigs during the review phase.
    std::vector<PlayerSkinConfig> playerSkinConfigsNoIP;
    std::vector<PlayerSkinConfig> playerSkinConfigsIP;
    // The sport objects in buying order; index = currObjectIndex.
    std::vector<PlayerSportObjectConfig> playerItemConfigs;
    float startHeight = 0;
    float scaleToHeight = 0;
    float baseDepth = 0;
    float increasingHeightDuration = 0;
    float autoLiftDelay = 0;
    // A fraction in the JSON is cut off for an int: 7.9 reads as 7.
    int liftToMaxMuscularity = 0;
    engine::AnimationCurve heightGainCurve;
    // Independent of heightGainCurve: when missing, it becomes a default curve, not a copy of the
    // other.
    engine::AnimationCurve rwHeightGainCurve;
    int heightGainLifts = 0;

    // Multi-Tap params
    float multiTapPerformancePerTap = 0;
    float multiTapPerformanceMax = 0;
    // May be written as {"x": 1, "y": 2} or [1, 2].
    engine::Vector2 multiTapPerformanceDecreasingBounds;

    // Converting modifiers
    float massToMoneyModifier = 0;
    // A modifier missing from the JSON reads as 0, not as a neutral 1.
    float massToHeightModifier = 0;
    float massToMoneyRWModifier = 0;
    float meterToFeetModifier = 0;
    int addingHeightQueueMaxSize = 0;

    // Items
    float botsItemScaleCoef = 0;
    float itemUnableToShrinkThreshold = 0;

    // Camera params
    float cameraAngle = 0;
    float cameraDistanceModifier = 0;
    float cameraSmoothness = 0;
    float cameraOrbitSensitivity = 0;
    float cameraOrbitSmoothness = 0;
    float cameraOrbitAngle = 0;

    // Animation
    float baseBendingArmAnimDuration = 0;

    // The review-phase bodies while GlobalVariables::IsReviewPhase holds, else the others.
    const std::vector<PlayerSkinConfig>& PlayerSkinConfigs() const;
};
// A new member must be added here too, or it is silently neither read nor written. Renaming one
// changes its JSON key, so assets with the old key fall back to the default.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(
    PlayersConfig, playerSkinConfigsNoIP, playerSkinConfigsIP, playerItemConfigs, startHeight, scaleToHeight,
    baseDepth, increasingHeightDuration, autoLiftDelay, liftToMaxMuscularity, heightGainCurve,
    rwHeightGainCurve, heightGainLifts, multiTapPerformancePerTap, multiTapPerformanceMax,
    multiTapPerformanceDecreasingBounds, massToMoneyModifier, massToHeightModifier, massToMoneyRWModifier,
    meterToFeetModifier, addingHeightQueueMaxSize, botsItemScaleCoef, itemUnableToShrinkThreshold,
    cameraAngle, cameraDistanceModifier, cameraSmoothness, cameraOrbitSensitivity, cameraOrbitSmoothness,
    cameraOrbitAngle, baseBendingArmAnimDuration)
