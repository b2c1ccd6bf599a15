/*
 * Fills one side of the lobby's comparison. The icon, mass and lift time shown come from the first
 * player, while the second serves only to choose the colours. The lobby screen calls Init once for
 * each side with the two players swapped.
 */
#include "Scripts/UI/Screens/BattleLobbyScreen/BattleLobbyPlayer.h"

#include "Modules/Utils/FloatToUiExtension.h"
#include "Scripts/Battle/BattlePlayerController.h"
#include "Scripts/Configs/MainGameConfig.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "Scripts/Player/Modules/PlayerItems.h"
#include "engine/GameObject.h"
#include "engine/NumberFormat.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace {
// Falls back to 0 when the player, its items module or a held object is missing, so that the
// comparison still has a number to work with.
float MassIncomeOf(BattlePlayerController* player) {
    auto* items = player ? player->Modules().Single<PlayerItems>() : nullptr;
    const PlayerSportObjectConfig* held = items ? items->ActiveSportObjectConfig() : nullptr;
    return held ? held->massIncome : 0.0f;
}
} // namespace

void BattleLobbyPlayer::Init(BattlePlayerController* player, BattlePlayerController* otherPlayer) {
    // Both players are needed, since each colour depends on a comparison; without either, the side
    // keeps what it showed before.
    if (!player || !otherPlayer)
        return;
    auto* data = AllServices::Container().Single<StaticDataService>();
    if (!data)
        return;
    const BattleScreensConfig& config = data->MainGameConfig().uiGeneralConfig.battleScreensConfig;

    auto* items = player->Modules().Single<PlayerItems>();
    if (const PlayerSportObjectConfig* held = items ? items->ActiveSportObjectConfig() : nullptr;
        held && itemIconImage) {
        // The image is switched on only once it has a sprite; with nothing held it is left as it
        // was.
        itemIconImage->SetSprite(held->iconSprite);
        itemIconImage->gameObject()->SetActive(true);
        itemIconImage->SetEnabled(true);
    }

    const float mass = MassIncomeOf(player);
    if (massText) {
        massText->SetText(ToUiFormat(mass));
        // More mass wins, and the test is strict: 50 against 30 gets the win colour, while 50
        // against 50 gives both sides the lose colour.
        massText->SetColor(mass > MassIncomeOf(otherPlayer) ? config.lobbyWinColor : config.lobbyLoseColor);
    }
    const float duration = player->GetLiftDuration();
    if (liftDurationText) {
        liftDurationText->SetText(engine::Format("{0:F2}s", duration));
        // Here the smaller value wins: 1.20 s against 1.50 s gets the win colour.
        liftDurationText->SetColor(duration < otherPlayer->GetLiftDuration() ? config.lobbyWinColor
                                                                             : config.lobbyLoseColor);
    }
}
