/*
 * Keeps one body per character, spawned from a config's template or adopted from outside, and
 * applies the stored or chosen material and hat to it. Material and hat choices go through the
 * body's SkinObject, which supplies the lists and the storage keys. Muscles are a blend shape on
 * the body's mesh, driven by where the current height lies between a starting height and a cached
 * threshold, so the threshold has to be computed before the muscles are updated. The body may be
 * missing at any time, and the methods that use it check for that first.
 */
#include "Scripts/Player/Modules/PlayerSkin.h"

#include <algorithm>

#include "Scripts/Configs/MainGameConfig.h"
#include "Scripts/Configs/StoreItemConfigs.h"
#include "Scripts/Global/GlobalVariables.h"
#include "Scripts/Helpers/ConvertHelper.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "Scripts/Player/Bots/PlayerAIValues.h"
#include "Scripts/Player/Modules/AbstractPlayerHeight.h"
#include "Scripts/Player/Modules/PlayerAnimator.h"
#include "Scripts/Player/Modules/PlayerItems.h"
#include "Scripts/Player/PlayerController.h"
#include "Scripts/Player/PlayerReferences.h"
#include "Scripts/Player/Skin/CharacterHat.h"
#include "Scripts/Player/Skin/SkinObject.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/PlayerPrefs.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Template.h"

// The id is looked up on the first call and reused afterwards.
int PlayerSkin::Color1() {
    static const int id = engine::Material::PropertyToID("Color");
    return id;
}

// A level bot adopts the body its tuning already refers to, so Init finds one without spawning.
PlayerSkin::PlayerSkin(PlayerController* controller) : PlayerModule(controller) {
    if (playerController->IsLevelBot())
        if (auto* values = playerController->PlayerAIValues())
            _currSkinObj = values->skinObject;
}

void PlayerSkin::Init() {
    PlayerModule::Init();
    if (!playerController->IsLevelBot())
        return;
    HandAnimatorOver();
    playerController->bodyChanged.Raise();
    // The limit the bot's muscles fill up to; the level sets it only for the local player.
    UpdateHeightThreshold(false);
    // Has to follow the threshold update, because the interpolation reads the cached value as its
    // upper end.
    UpdateSkinMuscularity(false);
}

void PlayerSkin::HandAnimatorOver() {
    if (!_currSkinObj)
        return;
    if (auto* animator = playerController->Modules().Single<PlayerAnimator>())
        animator->AssignAnimator(_currSkinObj->Animator());
}

// The config is copied, so the caller's object need not outlive the call. Null respawns the body
// from the config kept earlier.
void PlayerSkin::ChangeSkin(const PlayerSkinConfig* config) {
    if (config)
        _currSkinConfig = *config;
    SpawnSkin();
    playerController->bodyChanged.Raise();
}

void PlayerSkin::SpawnSkin() {
    if (_currSkinObj)
        engine::Object::Destroy(_currSkinObj->gameObject());
    // Cleared before the early returns, so a missing config or template leaves no body rather than
    // a reference to the destroyed one.
    _currSkinObj.reset();
    if (!_currSkinConfig)
        return;
    auto* references = playerController->PlayerReferences();
    const engine::Template* body = engine::Engine::Instance().FindTemplate(_currSkinConfig->prefab);
    if (!body) {
        engine::Log::Warning("No template for the body " + _currSkinConfig->prefab);
        return;
    }
    _currSkinObj =
        engine::Instantiate<SkinObject>(*body, references ? references->skinHolder.get() : nullptr);
    HandAnimatorOver();
}

// Adopts a body made elsewhere: unlike SpawnSkin, it neither instantiates nor destroys one.
void PlayerSkin::ChangeSkinInStore(const PlayerSkinConfig* config, SkinObject* skinObject) {
    if (config)
        _currSkinConfig = *config;
    if (skinObject)
        _currSkinObj = skinObject;
    ChangeTexture();
    playerController->bodyChanged.Raise();
}

int PlayerSkin::LoadMaterialFromData() const {
    if (!_currSkinObj)
        return 0;
    // A body without materials reports -1, which becomes 0 here. Since 0 is then no proof that a
    // material exists, both ChangeTexture overloads check for an empty list themselves.
    return std::max(0, _currSkinObj->LoadedMaterialIndex());
}

void PlayerSkin::WriteMaterialToData(int indexOfSkin) {
    if (_currSkinObj)
        engine::PlayerPrefs::SetInt(_currSkinObj->MaterialKey(), indexOfSkin);
}

void PlayerSkin::ChangeTexture() {
    if (_currSkinObj && !_currSkinObj->Materials.empty())
        _currSkinObj->ApplyMaterial(LoadMaterialFromData());
}

void PlayerSkin::ChangeTexture(const SkinStoreItemConfig& skinConfig, bool isFromData) {
    if (GlobalVariables::IsReviewPhase() || !_currSkinObj)
        return;
    int index;
    if (isFromData) {
        if (_currSkinObj->Materials.empty())
            return;
        index = LoadMaterialFromData();
    } else {
        const auto& types = _currSkinObj->SkinTypes;
        auto it = std::find(types.begin(), types.end(), skinConfig.Skin);
        // The position in SkinTypes doubles as the material index: a skin found third gives 2. The
        // size check below covers a type list longer than Materials.
        index = static_cast<int>(it - types.begin());
        // A skin this body does not offer changes nothing.
        if (it == types.end() || index >= static_cast<int>(_currSkinObj->Materials.size()))
            return;
    }
    // On the load path this writes back the clamped index: a stored 7 on a body with 3 materials
    // is saved as 2.
    WriteMaterialToData(index);
    _currSkinObj->ApplyMaterial(index);
}

void PlayerSkin::ChangeHat(const HatStoreItemConfig& hatConfig, bool isFromData) {
    if (_currHat)
        _currHat->SetAsInactvie();
    // The hat the body loaded last can differ from the one tracked here, so a store choice hides
    // both.
    if (!isFromData && _currSkinObj && _currSkinObj->CurrentHat)
        _currSkinObj->CurrentHat->SetAsInactvie();
    if (!_currSkinObj)
        return;
    if (hatConfig.isEmpty) {
        // Taken off for good: the body's empty hat is stored, so the old hat does not come back
        // on the next load.
        if (!isFromData)
            _currSkinObj->WriteCurrentHat(_currSkinObj->EmptyHat());
        return;
    }
    if (isFromData) {
        _currSkinObj->SetLoadedHat();
        _currHat = _currSkinObj->CurrentHat;
        if (_currHat)
            _currHat->SetAsActive();
        return;
    }
    // Cleared before the search, so a name with no match ends with no hat instead of the previous
    // one.
    _currHat.reset();
    for (const auto& hat : _currSkinObj->Hats)
        if (hat && hat->CharacterHatName == hatConfig.Name) {
            _currHat = hat;
            break;
        }
    if (!_currHat)
        return; // not on this body: no hat, nothing stored
    _currHat->SetAsActive();
    _currSkinObj->WriteCurrentHat(_currHat.get());
}

// The config is kept, so a later SpawnSkin can build the body again.
void PlayerSkin::Dispose() {
    if (_currSkinObj)
        engine::Object::Destroy(_currSkinObj->gameObject());
    _currSkinObj.reset();
}

// The result is cached, so a change of held object or start height counts only after another call.
// A bot with initHeight 10 and a factor of 3 gets 30. For the player, a start height of 5, 2 of
// height per lift and 10 lifts give 25.
void PlayerSkin::UpdateHeightThreshold(bool) {
    if (playerController->IsLevelBot()) {
        auto* values = playerController->PlayerAIValues();
        _currHeightThreshold = (values ? values->initHeight : 0.0f) *
                               dataService->MainGameConfig().aiConfig.increaseHeightAmount;
        return;
    }
    auto* items = playerController->Modules().Single<PlayerItems>();
    const PlayerSportObjectConfig* held = items ? items->ActiveSportObjectConfig() : nullptr;
    const float massIncome = held ? held->massIncome : 0.0f;
    _currHeightThreshold =
        playersConfig->startHeight +
        ConvertHelper::MassToHeight(massIncome) * static_cast<float>(playersConfig->liftToMaxMuscularity);
}

// The weight runs opposite to growth: 100 at the starting height, 0 at the threshold. A battle
// call sets 100 whatever the height.
void PlayerSkin::UpdateSkinMuscularity(bool isFromBatle) {
    engine::SkinnedMeshRenderer* mesh = _currSkinObj ? _currSkinObj->SkinnedMesh() : nullptr;
    if (!mesh)
        return;
    if (isFromBatle) {
        mesh->SetBlendShapeWeight(0, 100);
        return;
    }
    auto* height = playerController->Modules().Single<AbstractPlayerHeight>();
    const float h = height ? height->CurrentHeight() : 0.0f;
    if (playerController->IsLevelBot()) {
        auto* values = playerController->PlayerAIValues();
        const float initHeight = values ? values->initHeight : 0.0f;
        // The floor of 60 keeps a bot's weight between 0 and 40. From 10 to a threshold of 30,
        // height 20 gives 50, raised to 60, so weight 40; height 26 gives 80, so weight 20.
        const float c = engine::Mathf::Clamp(
            100 * engine::Mathf::InverseLerp(initHeight, _currHeightThreshold, h), 60.0f, 100.0f);
        mesh->SetBlendShapeWeight(0, 100 - c);
        return;
    }
    // No floor for the player: with start 5 and threshold 25, height 10 gives 25, so weight 75.
    const float c = 100 * engine::Mathf::InverseLerp(playersConfig->startHeight, _currHeightThreshold, h);
    mesh->SetBlendShapeWeight(0, 100 - c);
}
