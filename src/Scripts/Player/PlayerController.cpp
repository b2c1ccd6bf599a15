/*
 * Assembles a character from its modules and works out how much height a lift adds and how long it
 * takes. Init fetches services and scene references, registers the modules, dresses a non-bot from
 * its saved data and then initializes the modules together. A lift enters through Lift, from a
 * caller or from the auto-lift event, and ends in the height module. The amount and duration are
 * computed afresh on each call from the item, booster, tap and plank modules.
 */
#include "Scripts/Player/PlayerController.h"

#include <cmath>

#include "Scripts/BoosterPlank/AutoClickBoosterPlankController.h"
#include "Scripts/BoosterPlank/LiftSpeedBoosterPlankController.h"
#include "Scripts/Configs/MainGameConfig.h"
#include "Scripts/Global/GlobalVariables.h"
#include "Scripts/Helpers/ConvertHelper.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "Scripts/MyServices/Upgrade/UpgradesService.h"
#include "Scripts/Player/Bots/PlayerAIValues.h"
#include "Scripts/Player/ILevelManager.h"
#include "Scripts/Player/Modules/AbstractPlayerHeight.h"
#include "Scripts/Player/Modules/PlayerAnimator.h"
#include "Scripts/Player/Modules/PlayerAutoLifting.h"
#include "Scripts/Player/Modules/PlayerBoosterPlanks.h"
#include "Scripts/Player/Modules/PlayerBoosters.h"
#include "Scripts/Player/Modules/PlayerCamera.h"
#include "Scripts/Player/Modules/PlayerHeight.h"
#include "Scripts/Player/Modules/PlayerItems.h"
#include "Scripts/Player/Modules/PlayerMultipleTap.h"
#include "Scripts/Player/Modules/PlayerSkin.h"
#include "Scripts/Player/Modules/PlayerUI.h"
#include "Scripts/Player/Modules/PlayerVfx.h"
#include "Scripts/Player/PlayerReferences.h"
#include "Scripts/Player/Skin/SkinObject.h"
#include "engine/FindObjects.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/Tweens/Tweens.h"

PlayerController::~PlayerController() = default;

float PlayerController::SafeLiftDuration(float duration) {
    // A duration of 0.3 passes unchanged, while 0, -1, infinity and NaN all become 0.05.
    return std::isfinite(duration) && duration > 0 ? duration : FallbackLiftDuration;
}

ILevelManager* PlayerController::LevelManager() const {
    // The raw interface pointer cannot tell that its object is gone, so the Ref to the same
    // component is tested first.
    return _levelManagerOwner ? _levelManager : nullptr;
}

void PlayerController::TakeReferences(const ::UserData& data) {
    dataService = AllServices::Container().Single<StaticDataService>();
    upgradesService = AllServices::Container().Single<UpgradesService>();
    // Cleared before the search, so a repeated call that finds no level does not keep the earlier
    // one.
    _levelManager = nullptr;
    _levelManagerOwner.reset();
    // ILevelManager is an interface and not a component type, so every component found is cast
    // until one matches; the first match wins.
    for (engine::Component* component : engine::FindObjectsOfType<engine::Component>())
        if (auto* level = dynamic_cast<ILevelManager*>(component)) {
            _levelManager = level;
            _levelManagerOwner = component;
            break;
        }
    _playerReferences = GetComponent<::PlayerReferences>();
    userData = data;
}

void PlayerController::Init(const PlayerSkinConfig* playerSkinConfig, const ::UserData& data) {
    TakeReferences(data);
    const PlayersConfig& config = dataService->MainGameConfig().playersConfig;

    if (isBot) {
        _playerAIValues = GetComponent<::PlayerAIValues>();
        if (_playerAIValues && _playerReferences && _playerReferences->skinHolder) {
            // A holder scale of 1.5 with a scaleToHeight of 10 gives a starting height of 15. Only
            // x is read because the scale is uniform.
            _playerAIValues->initHeight =
                _playerReferences->skinHolder->localScale().x * config.scaleToHeight;
            _playerAIValues->skinObject =
                _playerReferences->skinHolder->gameObject()->GetComponentInChildren<SkinObject>();
        }
    }

    // Registration comes before any module's Init because modules look each other up there:
    // PlayerUI::Init, for one, asks for PlayerSkin and AbstractPlayerHeight.
    playerModules.RegisterSingle(std::make_unique<PlayerMultipleTap>(this));
    playerModules.RegisterSingle(std::make_unique<PlayerBoosters>(this));
    playerModules.RegisterSingle(std::make_unique<PlayerHeight>(this));
    auto* autoLifting = playerModules.RegisterSingle(std::make_unique<PlayerAutoLifting>(this));
    auto* animator = playerModules.RegisterSingle(std::make_unique<PlayerAnimator>(this));
    playerModules.RegisterSingle(std::make_unique<PlayerItems>(this));
    auto* skin = playerModules.RegisterSingle(std::make_unique<PlayerSkin>(this));
    playerModules.RegisterSingle(std::make_unique<PlayerCamera>(this));
    playerModules.RegisterSingle(std::make_unique<PlayerUI>(this));
    playerModules.RegisterSingle(std::make_unique<PlayerVfx>(this));
    playerModules.RegisterSingle(std::make_unique<PlayerBoosterPlanks>(this));

    // The skin is set before InitializeModules, so that PlayerUI::Init can find a body to align
    // the canvas with. A saved index that yields no item config leaves the item unassigned.
    if (!isBot) {
        skin->ChangeSkin(playerSkinConfig);
        if (const auto* item = PlayerItems::ItemConfigAt(
                config, dataService->DataHolder().playerSportObjectsData.currObjectIndex))
            ChangeItem(*item);
        skin->UpdateHeightThreshold(false);
        skin->UpdateSkinMuscularity(false);
    }

    playerModules.InitializeModules();
    animator->EnableArmWeights({true, false});
    // Automatic lifts share the path of manual ones, but the true argument keeps them from being
    // reported as taps.
    autoLifting->onAutoLift.Connect(this, [this] { Lift(true); });
    UpdateShadow();
}

void PlayerController::Lift(bool isAuto) {
    // A manual lift reaches the tap module before the height is added.
    if (!isAuto)
        if (auto* tap = playerModules.Single<PlayerMultipleTap>())
            tap->OnTap();
    if (auto* height = playerModules.Single<AbstractPlayerHeight>())
        height->AddHeight(isAuto);
}

void PlayerController::ChangeItem(const PlayerSportObjectConfig& config) {
    if (auto* items = playerModules.Single<PlayerItems>())
        items->AssignItem(&config, false, true);
}

void PlayerController::UpdateShadow() {
    auto* height = playerModules.Single<AbstractPlayerHeight>();
    // The comparison is strict: 99.9 shows the shadow and 100 hides it. Nothing here watches the
    // height, so this must be called again after it changes.
    if (_playerReferences && _playerReferences->shadow && height)
        _playerReferences->shadow->SetActive(height->CurrentHeight() < 100);
}

float PlayerController::GetHeightIncreaseAmount() {
    float mass = 0;
    if (isBot) {
        const PlayerSportObjectConfig* held = nullptr;
        // A bot's gain follows the item held by the local player, and its own item counts only
        // when that one cannot be found. A massIncome of 10 gives a mass of roughly 11 to 13
        // before conversion.
        if (ILevelManager* level = LevelManager())
            if (PlayerController* local = level->LocalPlayer())
                if (auto* items = local->Modules().Single<PlayerItems>())
                    held = items->ActiveSportObjectConfig();
        if (!held)
            if (auto* items = playerModules.Single<PlayerItems>())
                held = items->ActiveSportObjectConfig();
        mass = (held ? held->massIncome : 0.0f) * engine::Random::Range(1.1f, 1.3f);
    } else {
        auto* items = playerModules.Single<PlayerItems>();
        const PlayerSportObjectConfig* held = items ? items->ActiveSportObjectConfig() : nullptr;
        // The two boosters multiply each other: a massIncome of 10 with a modifier of 1.5 gives
        // 15, and 60 with both active.
        mass = (held ? held->massIncome : 0.0f) * GlobalVariables::massModifier();
        if (auto* boosters = playerModules.Single<PlayerBoosters>()) {
            if (mass > 0 && boosters->IsBoosterActive(BoosterType::DoubleMass))
                mass *= 2;
            if (mass > 0 && boosters->IsBoosterActive(BoosterType::DoubleHand))
                mass *= 2;
        }
    }
    const float amount = ConvertHelper::MassToHeight(mass);
    // A conversion that overflows or yields NaN adds nothing, which keeps such a value out of the
    // height.
    return std::isfinite(amount) ? amount : 0.0f;
}

float PlayerController::GetLiftDuration() {
    // With no plank both casts give null and these neutral values stand. A plank changes one of
    // them: the multiplier of the final duration, or the level passed to the upgrades service.
    int additionalLevel = 1;
    float multiplier = 1;
    if (auto* planks = playerModules.Single<PlayerBoosterPlanks>()) {
        BoosterPlankController* plank = planks->CurrentBoosterPlankController();
        if (auto* autoClick = dynamic_cast<AutoClickBoosterPlankController*>(plank))
            multiplier = autoClick->SpeedMultiplier();
        else if (auto* liftSpeed = dynamic_cast<LiftSpeedBoosterPlankController*>(plank))
            additionalLevel = liftSpeed->AdditionalSpeedLevel();
    }
    float perLift = 0;
    if (upgradesService)
        perLift =
            upgradesService->GetValue(UpgradeType::LiftSpeed, UpgradeValueType::RealValue, additionalLevel);
    else if (dataService)
        perLift = dataService->MainGameConfig().playersConfig.increasingHeightDuration;
    float speed = 1;
    if (!isBot)
        if (auto* tap = playerModules.Single<PlayerMultipleTap>())
            speed = tap->SpeedModifier();
    // Despite its name, speed scales the duration, so a smaller value means a faster lift: 0.4
    // seconds with a speed of 0.5 and a multiplier of 1 takes 0.2.
    return SafeLiftDuration(perLift * speed * multiplier);
}

void PlayerController::Update() {
    onUpdate.Raise();
}

void PlayerController::OnDestroy() {
    // A second call returns here, so the modules are torn down once.
    if (_disposed)
        return;
    _disposed = true;
    // The tween and the coroutines are stopped before the modules are torn down, so neither
    // carries on against modules that have already let go of their state.
    if (_playerReferences && _playerReferences->skinHolder)
        engine::Tweens::Kill(_playerReferences->skinHolder.get());
    StopAllCoroutines();
    playerModules.TeardownModules();
}
