/*
 * Fills the canvas over a character and keeps its height text and best-height marker in step with
 * the height module. Init caches the canvas, and later calls do nothing without it. For a bot,
 * Init hides the height and score objects and stops, so UpdateUI is called at once and tied to
 * height events just for a non-bot. ShowPhraseRoutine runs apart from this as a coroutine.
 */
#include "Scripts/Player/Modules/PlayerUI.h"

#include "Scripts/Configs/MainGameConfig.h"
#include "Scripts/Helpers/TextHelper.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "Scripts/Player/Canvas/PlayerCanvas.h"
#include "Scripts/Player/Modules/AbstractPlayerHeight.h"
#include "Scripts/Player/Modules/PlayerSkin.h"
#include "Scripts/Player/PlayerController.h"
#include "Scripts/Player/PlayerReferences.h"
#include "Scripts/Player/Skin/SkinObject.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/Tweens/TransformTweens.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

void PlayerUI::Init() {
    PlayerModule::Init();
    auto* references = playerController->PlayerReferences();
    _playerCanvas = references ? references->playerCanvas.get() : nullptr;
    if (!_playerCanvas)
        return;
    auto* skin = playerController->Modules().Single<PlayerSkin>();
    if (SkinObject* body = skin ? skin->CurrSkinObj() : nullptr) {
        // Faces the canvas half a turn away from the body: a yaw of 30 becomes 210. With no body
        // yet, the canvas keeps its own rotation.
        const engine::Vector3 euler = body->transform()->localEulerAngles();
        _playerCanvas->transform()->SetLocalEulerAngles({euler.x, euler.y + 180.0f, euler.z});
    }
    if (_playerCanvas->nickText) {
        _playerCanvas->nickText->SetText(playerController->UserData().userName);
        _playerCanvas->nickText->SetColor(
            playerController->IsBot()
                ? engine::Color::white()
                : dataService->MainGameConfig().uiGeneralConfig.inGameScreenConfig.localPlayerNickTextColor);
    }
    if (playerController->IsBot()) {
        if (_playerCanvas->heightText)
            _playerCanvas->heightText->gameObject()->SetActive(false);
        if (_playerCanvas->currentScoreObj)
            _playerCanvas->currentScoreObj->SetActive(false);
        if (_playerCanvas->highScoreObj)
            _playerCanvas->highScoreObj->gameObject()->SetActive(false);
        return;
    }
    UpdateUI();
    if (auto* height = playerController->Modules().Single<AbstractPlayerHeight>();
        height && height->HasEvents())
        _heightChanged = height->heightAdded().Connect([this] { UpdateUI(); });
}

void PlayerUI::UpdateUI() {
    auto* height = playerController->Modules().Single<AbstractPlayerHeight>();
    if (!_playerCanvas || !height)
        return;
    // The text is tested first, so _shownHeight is not asked about a number that has nowhere to be
    // written.
    if (_playerCanvas->heightText && _shownHeight.Changes(height->CurrentHeight()))
        _playerCanvas->heightText->SetText(TextHelper::FormatHeight(height->CurrentHeight()));
    if (engine::Transform* marker = _playerCanvas->highScoreObj.get()) {
        marker->gameObject()->SetActive(!height->IsCurrentlyHighestHeight());
        const engine::Vector3 p = marker->position();
        // The marker sits 11 percent above the best height, so a best of 200 puts it at about y
        // 222.
        marker->SetPosition({p.x, height->LastMaxHeight() * 1.11f, p.z});
    }
}

engine::Routine PlayerUI::ShowPhraseRoutine() {
    if (_phraseShown || !_playerCanvas || !_playerCanvas->phraseImage)
        co_return;
    const auto& phrases = dataService->MainGameConfig().aiConfig.phrases;
    if (phrases.empty())
        co_return; // nothing to say
    // Set before the first wait, so a second call made while this one is suspended returns at
    // once.
    _phraseShown = true;
    _stopPhraseShowing = false;
    engine::Ref<engine::Image> image = _playerCanvas->phraseImage;
    // Range has to exclude its upper bound here, since an index equal to the size would be past
    // the end.
    image->SetSprite(
        phrases[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(phrases.size())))]);
    image->gameObject()->SetActive(true);

    co_await engine::Tweens::DOScale(image->transform(), 1.0f, 0.5f)
        .SetEase(engine::Ease::OutBack, 1.70158f)
        .WaitForCompletion();
    co_await engine::WaitForSeconds(engine::Random::Range(1.0f, 2.0f));
    // The canvas can be destroyed during the waits, so the image is tested again before each later
    // use.
    if (!image)
        co_return;
    co_await engine::Tweens::DOScale(image->transform(), 0.0f, 0.3f)
        .SetEase(engine::Ease::InBack)
        .WaitForCompletion();
    if (image)
        image->gameObject()->SetActive(false);
    // The flag stays up through this wait, so one run blocks the next for about 2.8 to 3.8
    // seconds.
    co_await engine::WaitForSeconds(1.0f);
    _phraseShown = false;
}
