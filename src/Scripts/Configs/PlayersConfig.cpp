/*
 * Chooses the skin list anew at each call, so the result follows the review-phase switch.
 */
#include "Scripts/Configs/PlayersConfig.h"

#include "Scripts/Global/GlobalVariables.h"

const std::vector<PlayerSkinConfig>& PlayersConfig::PlayerSkinConfigs() const {
    return GlobalVariables::IsReviewPhase() ? playerSkinConfigsNoIP : playerSkinConfigsIP;
}
