/*
 * Sets up the canvas above a participant once, when the modules are initialized: it turns the
 * canvas to suit the body, writes the nickname and hides the height and score parts. Each canvas
 * part is optional and is passed over when absent.
 */
#include "Scripts/Battle/PlayerBattleUI.h"

#include "Scripts/Configs/MainGameConfig.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "Scripts/Player/Canvas/PlayerCanvas.h"
#include "Scripts/Player/Modules/PlayerSkin.h"
#include "Scripts/Player/PlayerController.h"
#include "Scripts/Player/PlayerReferences.h"
#include "Scripts/Player/Skin/SkinObject.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/UI/Text.h"

void PlayerBattleUI::Init() {
    PlayerModule::Init();
    auto* references = playerController->PlayerReferences();
    _playerCanvas = references ? references->playerCanvas.get() : nullptr;
    ::PlayerCanvas* canvas = _playerCanvas.get();
    if (!canvas)
        return;
    // Needs the body that ChangeSkin put in place before the modules were initialized; without one
    // the canvas keeps its rotation. The half turn is relative to the body, so a body at y = 90
    // gives a canvas at y = 270.
    auto* skin = playerController->Modules().Single<PlayerSkin>();
    if (SkinObject* body = skin ? skin->CurrSkinObj() : nullptr) {
        const engine::Vector3 euler = body->transform()->localEulerAngles();
        canvas->transform()->SetLocalEulerAngles({euler.x, euler.y + 180.0f, euler.z});
    }
    if (canvas->nickText) {
        canvas->nickText->SetText(playerController->UserData().userName);
        if (dataService)
            canvas->nickText->SetColor(
                dataService->MainGameConfig().uiGeneralConfig.inGameScreenConfig.localPlayerNickTextColor);
    }
    if (canvas->heightText)
        canvas->heightText->gameObject()->SetActive(false);
    if (canvas->currentScoreObj)
        canvas->currentScoreObj->SetActive(false);
    if (canvas->highScoreObj)
        canvas->highScoreObj->gameObject()->SetActive(false);
}
