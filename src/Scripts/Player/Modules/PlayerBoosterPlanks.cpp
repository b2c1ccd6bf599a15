/*
 * Runs one plank at a time through offer, use and pause. ShowBooster makes a controller current
 * and resets its timers; UpdateBooster then counts the offer down, or the effect once UseBooster
 * has been called. HideBooster ends either stage and frees the slot, after which TryShowBooster
 * waits out the delay and draws another kind. Two flags carry the state: isUsingBooster separates
 * effect from offer, and isUsedBooster marks that the pause is still due.
 */
#include "Scripts/Player/Modules/PlayerBoosterPlanks.h"

#include <algorithm>

#include "Scripts/BoosterPlank/AutoClickBoosterPlankController.h"
#include "Scripts/BoosterPlank/BoosterPlankItem.h"
#include "Scripts/BoosterPlank/LiftSpeedBoosterPlankController.h"
#include "Scripts/BoosterPlank/MassEarnBoosterPlankController.h"
#include "Scripts/BoosterPlank/NextObjectBoosterPlankController.h"
#include "Scripts/Configs/MainGameConfig.h"
#include "Scripts/Data/DataHolder.h"
#include "Scripts/Data/Enums/TutorialType.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "Scripts/Player/Canvas/PlayerCanvas.h"
#include "Scripts/Player/Modules/PlayerUI.h"
#include "Scripts/Player/PlayerController.h"
#include "engine/Random.h"
#include "engine/Time.h"

namespace {
BoosterPlankConfig ConfigOf(const BoostersPackConfig* pack, BoosterPlankType type) {
    const BoosterPlankConfig* config = pack ? pack->GetBoosterPlankConfig(type) : nullptr;
    if (config)
        return *config;
    // A kind missing from the pack is offered for no time at all.
    BoosterPlankConfig fallback;
    fallback.boosterPlankType = type;
    return fallback;
}
} // namespace

PlayerBoosterPlanks::PlayerBoosterPlanks(PlayerController* playerController)
    : PlayerModule(playerController) {}

// Defined here because destroying the map's controllers needs their complete type, which the
// header only forward-declares.
PlayerBoosterPlanks::~PlayerBoosterPlanks() = default;

void PlayerBoosterPlanks::Init() {
    PlayerModule::Init();
    // A bot gets no controllers and no update connection, so GetBooster returns null for it.
    if (playerController->IsBot())
        return;
    if (dataService)
        boostersPackConfig = &dataService->MainGameConfig().boostersPackConfig;
    boosterPlankControllers[BoosterPlankType::AutoClick] = std::make_unique<AutoClickBoosterPlankController>(
        ConfigOf(boostersPackConfig, BoosterPlankType::AutoClick), playerController);
    boosterPlankControllers[BoosterPlankType::LiftSpeed] = std::make_unique<LiftSpeedBoosterPlankController>(
        ConfigOf(boostersPackConfig, BoosterPlankType::LiftSpeed));
    boosterPlankControllers[BoosterPlankType::MassEarn] = std::make_unique<MassEarnBoosterPlankController>(
        ConfigOf(boostersPackConfig, BoosterPlankType::MassEarn));
    boosterPlankControllers[BoosterPlankType::NextObject] =
        std::make_unique<NextObjectBoosterPlankController>(
            ConfigOf(boostersPackConfig, BoosterPlankType::NextObject));
    if (auto* ui = playerController->Modules().Single<PlayerUI>())
        if (auto* canvas = ui->PlayerCanvas())
            boosterPlankItem = canvas->boosterPlank;
    _update = playerController->onUpdate.Connect(playerController, [this] { OnUpdate(); });
}

void PlayerBoosterPlanks::Teardown() {
    // Drops the update connection, so no further frame reaches this module.
    _update = {};
}

void PlayerBoosterPlanks::OnUpdate() {
    // Runs first so that a plank ending in this frame frees the slot and the pause starts counting
    // at once.
    UpdateBooster();
    TryShowBooster();
}

void PlayerBoosterPlanks::TryShowBooster() {
    if (currentBoosterPlankController)
        return;
    // Until the battle tutorial is completed, nothing is offered and the delay does not advance
    // either.
    if (!dataService || !dataService->DataHolder().tutorialsData.IsCompleted(TutorialType::Battle))
        return;
    // The flag starts out true, so even the first plank comes only after the full delay of 50
    // seconds.
    if (!isUsedBooster) {
        // If the drawn kind has no controller, ShowBooster returns with the flag still false and
        // the draw is repeated on the next frame.
        ShowBooster(static_cast<BoosterPlankType>(engine::Random::Range(0, 4)));
        return;
    }
    if (currentBoosterDelay < busterDelay) {
        currentBoosterDelay += engine::Time::deltaTime();
    } else {
        currentBoosterDelay = 0;
        isUsedBooster = false;
    }
}

void PlayerBoosterPlanks::ShowBooster(BoosterPlankType boosterPlankType) {
    BoosterPlankController* plank = GetBooster(boosterPlankType);
    if (!plank)
        return;
    isUsedBooster = true;
    // The controllers are reused, so both timers must restart or the new plank would inherit the
    // last one's elapsed time.
    currentBoosterPopUpLifetime = 0;
    currentBoosterEffectLifetime = 0;
    currentBoosterPlankController = plank;
    plank->Initialize();
    if (boosterPlankItem) {
        boosterPlankItem->Initialize(plank->Config(), [this] { UseBooster(); });
        boosterPlankItem->Show();
    }
}

void PlayerBoosterPlanks::UpdateBooster() {
    BoosterPlankController* current = currentBoosterPlankController;
    if (!current)
        return;
    const float dt = engine::Time::deltaTime();
    if (isUsingBooster) {
        // Tested before the time is added: with a duration of 1 s and frames of 0.4 s, the effect
        // updates at 0, 0.4 and 0.8, and is hidden on the fourth frame.
        if (currentBoosterEffectLifetime >= current->Config().effectDuration) {
            HideBooster();
            return;
        }
        current->OnUpdate();
        currentBoosterEffectLifetime += dt;
        return;
    }
    const float popUpDuration = current->Config().popUpDuration;
    // Leaving here also keeps a zero duration from reaching the division below, because 0 >= 0
    // already hides the plank.
    if (currentBoosterPopUpLifetime >= popUpDuration) {
        HideBooster();
        return;
    }
    // Passes the share of the offer left: 2.5 s into a 10 s offer gives 0.75.
    if (boosterPlankItem)
        boosterPlankItem->UpdateUI(1 - currentBoosterPopUpLifetime / popUpDuration);
    currentBoosterPopUpLifetime += dt;
}

void PlayerBoosterPlanks::UseBooster() {
    // Only a plank on offer can be taken.
    if (!currentBoosterPlankController || isUsingBooster)
        return;
    // Switches UpdateBooster from the offer timer to the effect timer, and makes a repeated call
    // return early.
    isUsingBooster = true;
    currentBoosterPlankController->Use();
    if (boosterPlankItem)
        boosterPlankItem->Hide();
}

void PlayerBoosterPlanks::HideBooster() {
    isUsingBooster = false;
    if (boosterPlankItem)
        boosterPlankItem->Hide();
    BoosterPlankController* current = currentBoosterPlankController;
    // Cleared before Deinitialize, so code run from there that asks for the current plank finds
    // none and HeldItemLevelModifier already gives 0.
    currentBoosterPlankController = nullptr;
    if (current)
        current->Deinitialize();
}

int PlayerBoosterPlanks::HeldItemLevelModifier(const PlayerController& player) {
    auto* planks = player.Modules().Single<PlayerBoosterPlanks>();
    auto* nextObject =
        planks ? dynamic_cast<NextObjectBoosterPlankController*>(planks->CurrentBoosterPlankController())
               : nullptr;
    if (!nextObject || !planks->dataService)
        return 0;
    // With 10 objects and index 8, a modifier of 3 is cut to 10 - 1 - 8 = 1. The inner max keeps
    // the upper bound from going below 0 when the index lies past the end, as clamp requires
    // ordered bounds.
    const int count =
        static_cast<int>(planks->dataService->MainGameConfig().playersConfig.playerItemConfigs.size());
    const int current = planks->dataService->DataHolder().playerSportObjectsData.currObjectIndex;
    // Near the end of the list the plank shows the last object.
    return std::clamp(nextObject->ItemLevelModifier(), 0, std::max(0, count - 1 - current));
}

BoosterPlankController* PlayerBoosterPlanks::GetBooster(BoosterPlankType boosterPlankType) const {
    auto it = boosterPlankControllers.find(boosterPlankType);
    return it == boosterPlankControllers.end() ? nullptr : it->second.get();
}
