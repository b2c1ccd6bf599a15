/*
 * Builds a battle participant and supplies the numbers its lifts run on. Init takes the references
 * and stats, disposes of an earlier set of modules, registers new ones, picks skin and sport
 * object for the bot or the local player, and only then initializes the modules. During the fight
 * the modules come back here for the height per lift, the lift duration and the position along z.
 * The bot's sport object is kept in PlayerPrefs, so it stays the same until a battle has been
 * finished.
 */
#include "Scripts/Battle/BattlePlayerController.h"

#include <algorithm>
#include <memory>
#include <string>

#include "Scripts/Battle/PlayerBattleAutoLift.h"
#include "Scripts/Battle/PlayerBattleCamera.h"
#include "Scripts/Battle/PlayerBattleHeight.h"
#include "Scripts/Battle/PlayerBattleUI.h"
#include "Scripts/Configs/MainGameConfig.h"
#include "Scripts/Configs/StoreItemConfigs.h"
#include "Scripts/Data/GamePrefsKeys.h"
#include "Scripts/Global/GlobalVariables.h"
#include "Scripts/Helpers/ConvertHelper.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "Scripts/Player/Modules/PlayerAnimator.h"
#include "Scripts/Player/Modules/PlayerBoosters.h"
#include "Scripts/Player/Modules/PlayerItems.h"
#include "Scripts/Player/Modules/PlayerSkin.h"
#include "Scripts/Player/PlayerReferences.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/SaturatingAdd.h"
#include "engine/Transform.h"
#include "engine/Tweens/Tweens.h"

// For player object 5 the bot gets 3 in battle 2, 4 in battle 3 and 6 in battle 4; in battle 1 it
// gets 1 whatever the player holds. From battle 5 on, rolls 0 to 25 give 4, 26 to 49 give 5 and 50
// to 100 give 6. The lower end stops at 0, but the upper end is not tied to the item list, so the
// caller has to clamp it.
int BattlePlayerController::BotItemIndex(int u, int n, int roll) {
    switch (n) {
    case 2:
        return std::max(0, u - 2);
    case 3:
        return std::max(0, u - 1);
    case 4:
        return engine::SaturatingAdd(u, 1);
    default:
        break;
    }
    if (n >= 5) {
        if (roll <= 25)
            return std::max(0, u - 1);
        if (roll <= 49)
            return u;
        return engine::SaturatingAdd(u, 1);
    }
    return 1;
}

void BattlePlayerController::DisposeModules() {
    // A lift still running belongs to the modules about to go.
    StopAllCoroutines();
    // The skin holder outlives the modules, so a tween left on it would go on changing the scale
    // that Init is about to reset.
    if (_playerReferences && _playerReferences->skinHolder)
        engine::Tweens::Kill(_playerReferences->skinHolder.get());
    if (auto* skin = playerModules.Single<PlayerSkin>())
        skin->Dispose();
    playerModules.TeardownModules();
    // A fresh container brings Count back to 0, and Init registers into an empty set.
    playerModules = AllPlayerModules();
}

void BattlePlayerController::Init(const ::UserData& data, const BattlePlayerStats& stats) {
    TakeReferences(data);
    _playersConfig = &dataService->MainGameConfig().playersConfig;
    _battlePlayerStats = stats;
    // The side is read from where the participant stands, with z = 0 counting as positive.
    // UpdatePosition keeps that sign for heights from the start height up, so a restart finds the
    // same side again.
    _movingSideSign = transform()->localPosition().z >= 0 ? 1.0f : -1.0f;

    if (playerModules.Count() > 0)
        DisposeModules();
    // Back to the start size before the object is put in hand, so it is sized for it.
    if (_playerReferences && _playerReferences->skinHolder && _playersConfig->scaleToHeight > 0)
        _playerReferences->skinHolder->SetLocalScale(engine::Vector3::one() * _playersConfig->startHeight /
                                                     _playersConfig->scaleToHeight);

    // Registration comes first and InitializeModules last, so a module's Init can already look up
    // the others, and the skin and sport object have been chosen by then.
    playerModules.RegisterSingle(std::make_unique<PlayerBoosters>(this));
    playerModules.RegisterSingle(std::make_unique<PlayerBattleHeight>(this));
    auto* animator = playerModules.RegisterSingle(std::make_unique<PlayerAnimator>(this));
    playerModules.RegisterSingle(std::make_unique<PlayerItems>(this));
    auto* skin = playerModules.RegisterSingle(std::make_unique<PlayerSkin>(this));
    playerModules.RegisterSingle(std::make_unique<PlayerBattleUI>(this));

    const int battleEnterIndex = engine::PlayerPrefs::GetInt(GamePrefsKeys::BattleEnterIndex, 1);
    if (isBot) {
        // Without a configuration set through SetupEnemyConfig the skin module is given null.
        skin->ChangeSkin(_battleEnemyConfig ? &_battleEnemyConfig->skinConfig : nullptr);
        ChangeItemForBot(battleEnterIndex);
    } else {
        playerModules.RegisterSingle(std::make_unique<PlayerBattleCamera>(this));
        skin->ChangeSkin(LocalSkinConfig());
        if (const auto* item = PlayerItems::ItemConfigAt(
                *_playersConfig, dataService->DataHolder().playerSportObjectsData.currObjectIndex))
            ChangeItem(*item);
    }

    // Connected before InitializeModules, so no automatic lift goes unheard. The module is new on
    // each Init, which leaves one handler per module.
    auto* autoLift = playerModules.RegisterSingle(std::make_unique<PlayerBattleAutoLift>(this));
    autoLift->onAutoLift.Connect(this, [this] { Lift(true); });

    playerModules.InitializeModules();
    skin->UpdateHeightThreshold(false);
    skin->UpdateSkinMuscularity(true);
    animator->EnableArmWeights({true, false});
    UpdateShadow();
}

// Falls back to the first configured skin, or null when the list is empty. The pointer leads into
// the loaded configuration, so the caller must not delete it.
const PlayerSkinConfig* BattlePlayerController::LocalSkinConfig() const {
    const auto& skins = _playersConfig->PlayerSkinConfigs();
    const PlayerSkinConfig* skin = skins.empty() ? nullptr : &skins.front();
    // In the review phase the character chosen in the store is ignored.
    if (GlobalVariables::IsReviewPhase())
        return skin;
    const auto& storeConfig = dataService->MainGameConfig().uiGeneralConfig.storeScreenConfig;
    const StoreCategoryConfig* category = storeConfig.GetCategory(StoreCategoryType::Character);
    if (!category) {
        engine::Log::Warning("The store has no character category");
        return skin;
    }
    const std::string id =
        dataService->DataHolder().storeData.GetStoreCategoryActiveItemId(StoreCategoryType::Character);
    // The cast gives null both for an unknown id and for an item of another kind, so either one
    // ends in the fallback below.
    if (auto* item = dynamic_cast<const CharacterStoreItemConfig*>(category->GetItemConfig(id)))
        return &item->Config;
    // A saved character the configuration no longer has: the first body rather than none.
    engine::Log::Warning("There is no character item " + id);
    return skin;
}

void BattlePlayerController::ChangeItemForBot(int battleEnterIndex) {
    const auto& items = _playersConfig->playerItemConfigs;
    if (items.empty())
        return;
    int index;
    // A stored 1 means keep the saved object; 0, also the default, means pick a new one. EndBattle
    // writes the 0, so leaving a fight unfinished and coming back meets the same object.
    if (engine::PlayerPrefs::GetInt(GamePrefsKeys::ShouldChangeItem, 0) == 1) {
        index =
            engine::PlayerPrefs::GetInt(GamePrefsKeys::BotItemIndexForBattle, battleEnterIndex > 4 ? 0 : 1);
    } else {
        const int u = dataService->DataHolder().playerSportObjectsData.currObjectIndex;
        // The roll is drawn only from battle 5 on; earlier battles don't look at it.
        const int roll = battleEnterIndex >= 5 ? engine::Random::Range(0, 101) : 0;
        index = BotItemIndex(u, battleEnterIndex, roll);
        engine::PlayerPrefs::SetInt(GamePrefsKeys::ShouldChangeItem, 1);
    }
    // Past the last sport object the opponent holds the last one.
    index = std::clamp(index, 0, static_cast<int>(items.size()) - 1);
    engine::PlayerPrefs::SetInt(GamePrefsKeys::BotItemIndexForBattle, index);
    ChangeItem(items[static_cast<std::size_t>(index)]);
}

// At the start height the participant stands 0.5 from the centre, and each unit of growth moves it
// 0.33 further out. Grown from 2 to 5 it stands at 3 * 0.33 + 0.5 = 1.49, or -1.49 on the negative
// side. Before Init there is no configuration or height module, and nothing moves.
void BattlePlayerController::UpdatePosition() {
    auto* height = playerModules.Single<AbstractPlayerHeight>();
    if (!height || !_playersConfig)
        return;
    engine::Vector3 position = transform()->localPosition();
    position.z = _movingSideSign * ((height->CurrentHeight() - _playersConfig->startHeight) * 0.33f + 0.5f);
    transform()->SetLocalPosition(position);
}

// The held object's mass income is turned into height, so a heavier income makes each lift raise
// the body more. With nothing held, the income counts as 0.
float BattlePlayerController::GetHeightIncreaseAmount() {
    auto* items = playerModules.Single<PlayerItems>();
    const PlayerSportObjectConfig* held = items ? items->ActiveSportObjectConfig() : nullptr;
    return ConvertHelper::MassToHeight(held ? held->massIncome : 0.0f);
}

float BattlePlayerController::GetLiftDuration() {
    return SafeLiftDuration(_battlePlayerStats.liftDuration);
}
