/*
 * Drives the screen during a battle: the held object's icon, the booster buttons, the timer and
 * the mass texts. Initialize finds the BattleManager and listens to the local player's arm bend,
 * which starts a fill animation of the same duration. Saved boosters live in the data holder and
 * _boosterItems keeps the buttons made for them; RemoveBooster updates both.
 */
#include "Scripts/UI/Screens/BattleScreen/BattleScreen.h"

#include <algorithm>

#include "Modules/Utils/FloatToUiExtension.h"
#include "Scripts/Battle/BattleManager.h"
#include "Scripts/Battle/BattlePlayerController.h"
#include "Scripts/Configs/MainGameConfig.h"
#include "Scripts/Helpers/ConvertHelper.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "Scripts/Player/Modules/AbstractPlayerHeight.h"
#include "Scripts/Player/Modules/PlayerAnimator.h"
#include "Scripts/Player/Modules/PlayerItems.h"
#include "Scripts/UI/Screens/InGameScreen/BoosterItem.h"
#include "engine/Engine.h"
#include "engine/FindObjects.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Tweens/Tweens.h"
#include "engine/Tweens/UITweens.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

void BattleScreen::Initialize() {
    UIScreenAnimated::Initialize();
    _battleManager = engine::FindObjectOfType<BattleManager>();
    // Without a manager or a local player the icon and the bend handler are skipped, but the
    // boosters are still spawned.
    BattlePlayerController* local = _battleManager ? _battleManager->LocalPlayer() : nullptr;
    if (local) {
        auto* items = local->Modules().Single<PlayerItems>();
        const PlayerSportObjectConfig* held = items ? items->ActiveSportObjectConfig() : nullptr;
        if (sportObjectIconImage && held)
            sportObjectIconImage->SetSprite(held->iconSprite);
        if (auto* animator = local->Modules().Single<PlayerAnimator>())
            _bendArm = animator->onBendArm.Connect(
                this, [this](float duration) { StartCoroutine(SportObjectFillAnimation(duration)); });
    }
    SpawnSavedBoosters();
    UpdateTimer();
}

void BattleScreen::OnDestroy() {
    // The handler captures this and starts a coroutine on the screen, so it must not outlive it.
    _bendArm.Disconnect();
}

void BattleScreen::SpawnSavedBoosters() {
    if (!dataService)
        return;
    const engine::Template* prefab = engine::Engine::Instance().FindTemplate(boosterItemPref);
    if (!prefab) {
        engine::Log::Warning("There is no booster button template " + boosterItemPref);
        return;
    }
    // A copy, so the loop doesn't depend on the saved list staying unchanged while buttons are
    // created and initialised.
    const std::vector<BoosterType> saved = dataService->DataHolder().savedBoosters;
    for (BoosterType type : saved) {
        // Keeps one button per type: a saved list of A, A, B gives two buttons, and a second call
        // adds no duplicates.
        if (GetBoosterItem(type))
            continue;
        auto* item = engine::Instantiate<BoosterItem>(*prefab, boosterItemsHolder.get());
        if (!item)
            continue;
        item->Init(type);
        _boosterItems.emplace_back(item);
    }
}

void BattleScreen::UpdateTimer() {
    if (timerText && _battleManager)
        // The last frame may overshoot below zero.
        timerText->SetText(ToUiFormat(std::max(0.0f, _battleManager->Timer())));
}

void BattleScreen::StartBattle() {
    if (tapToStartObj)
        tapToStartObj->SetActive(false);
}

void BattleScreen::UpdateMassText(BattlePlayerController* player, engine::Text* text) {
    if (!player || !text || !dataService)
        return;
    auto* height = player->Modules().Single<AbstractPlayerHeight>();
    const float h = height ? height->CurrentHeight() : 0.0f;
    // Mass is counted from the configured start height, not from zero: a height of 3.5 with a
    // start of 2 converts 1.5.
    text->SetText(
        ToUiFormat(ConvertHelper::HeightToMass(h - dataService->MainGameConfig().playersConfig.startHeight)));
}

// Passes over entries whose Ref has become empty, and gives null when no button of the type is
// left.
BoosterItem* BattleScreen::GetBoosterItem(BoosterType type) const {
    for (const auto& item : _boosterItems)
        if (item && item->BoosterType() == type)
            return item.get();
    return nullptr;
}

void BattleScreen::RemoveBooster(BoosterType type) {
    auto it = std::find_if(
        _boosterItems.begin(), _boosterItems.end(),
        [type](const engine::Ref<BoosterItem>& item) { return item && item->BoosterType() == type; });
    if (it == _boosterItems.end())
        return;
    // Taken out before the erase, which drops the Ref and invalidates the iterator while Destroy
    // still needs the object.
    BoosterItem* item = it->get();
    _boosterItems.erase(it);
    engine::Object::Destroy(item->gameObject());
    if (!dataService)
        return;
    // A reference this time, unlike the copy in SpawnSavedBoosters, so that the erase reaches the
    // saved data itself.
    auto& saved = dataService->DataHolder().savedBoosters;
    // Removes the first match only: A, B, A becomes B, A when type is A.
    if (auto found = std::find(saved.begin(), saved.end(), type); found != saved.end())
        saved.erase(found);
}

engine::Routine BattleScreen::SportObjectFillAnimation(float duration) {
    engine::Image* fill = sportObjectFillImage.get();
    if (!fill)
        co_return;
    // The linear ease makes the fill grow evenly over the bend, so half the duration adds half of
    // the remaining amount.
    co_await engine::Tweens::DOFillAmount(fill, 1, duration)
        .SetEase(engine::Ease::Linear)
        .WaitForCompletion();
    // The Ref is tested again because the image may have been destroyed while the tween ran, which
    // the local pointer would not show. Setting the fill to 0 lets the next bend start from empty.
    if (sportObjectFillImage)
        sportObjectFillImage->SetFillAmount(0);
}
