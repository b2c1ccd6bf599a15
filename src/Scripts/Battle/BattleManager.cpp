/*
 * Runs a battle from the lobby to the reward. Init fetches the services, rebuilds both
 * participants and sets the clock; EnterBattle then opens the battle screen and wires its
 * background button, whose first tap calls StartBattle. From there Update counts the time down and
 * raises onUpdate on both participants until EndBattle compares their heights, books the mass and
 * opens the result screen. A restart goes back through Init and EnterBattle, so what those two set
 * up has to stand being replaced. PlayerPrefs and the DataHolder carry the battle count and the
 * opponent index on to the next fight.
 */
#include "Scripts/Battle/BattleManager.h"

#include <cmath>

#include "Scripts/Battle/BattlePlayerController.h"
#include "Scripts/Battle/PlayerBattleAutoLift.h"
#include "Scripts/Configs/MainGameConfig.h"
#include "Scripts/Data/GamePrefsKeys.h"
#include "Scripts/Helpers/ConvertHelper.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/Infrastructure/GameBootstrapper.h"
#include "Scripts/Infrastructure/States/GameStateMachine.h"
#include "Scripts/Infrastructure/States/LoadLevelState.h"
#include "Scripts/MyServices/Boosters/BoostersService.h"
#include "Scripts/MyServices/Currency/CurrencyService.h"
#include "Scripts/MyServices/Screens/ScreensService.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "Scripts/MyServices/Store/StoreService.h"
#include "Scripts/MyServices/Upgrade/UpgradesService.h"
#include "Scripts/Player/Modules/AbstractPlayerHeight.h"
#include "Scripts/UI/Screens/BattleLobbyScreen/BattleLobbyScreen.h"
#include "Scripts/UI/Screens/BattleResultScreen/BattleResultScreenData.h"
#include "Scripts/UI/Screens/BattleScreen/BattleScreen.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/PlayerPrefs.h"
#include "engine/SaturatingAdd.h"
#include "engine/Time.h"
#include "engine/UI/Button.h"

namespace {
// A missing player or height module counts as height 0, so the result can still be worked out with
// one side absent.
float HeightOf(const BattlePlayerController* player) {
    auto* height = player ? player->Modules().Single<AbstractPlayerHeight>() : nullptr;
    return height ? height->CurrentHeight() : 0.0f;
}
} // namespace

BattlePlayerController* BattleManager::LocalPlayer() const {
    return localPlayer.get();
}

BattlePlayerController* BattleManager::BotPlayer() const {
    return botPlayer.get();
}

// Runs again on every restart. It clears _entered, which lets EnterBattle through once more, but
// leaves _battleStarted and _battleEnded alone; RestartBattle resets those itself.
void BattleManager::Init() {
    auto& services = AllServices::Container();
    _storeService = services.Single<StoreService>();
    _screensService = services.Single<ScreensService>();
    _dataService = services.Single<StaticDataService>();
    _upgradesService = services.Single<UpgradesService>();
    _currencyService = services.Single<CurrencyService>();
    _boostersService = services.Single<BoostersService>();
    _battleConfig = &_dataService->MainGameConfig().battleConfig;
    _entered = false;

    // Both participants are prepared before the lobby gets them, so it is handed players whose
    // stats and modules belong to this fight.
    PrepareLocalPlayer();
    PrepareBot();

    BattleLobbyScreen* lobby = nullptr;
    if (_screensService && _screensService->TryGet(ScreenID::BattleLobbyScreen, lobby))
        lobby->SetupPlayersStats(LocalPlayer(), BotPlayer());
    // The full time is set here and not at the first tap, so it is already in place when
    // EnterBattle calls UpdateTimer.
    _timer = _battleConfig->battleDuration;
}

void BattleManager::PrepareLocalPlayer() {
    BattlePlayerController* local = LocalPlayer();
    if (!local)
        return;
    UserData userData;
    userData.isLocalUser = true;
    userData.userName = "You";
    BattlePlayerStats stats;
    // Without the upgrade service the duration stays 0, and GetLiftDuration passes that on to
    // SafeLiftDuration.
    if (_upgradesService)
        stats.liftDuration =
            _upgradesService->GetValue(UpgradeType::LiftSpeed, UpgradeValueType::RealValue, 0);
    engine::Log::Info(engine::Format("{0}", stats.liftDuration));
    local->Init(userData, stats);
    // Has to follow Init, which throws away the modules of the previous fight and builds new ones.
    if (_storeService)
        _storeService->SetItemsFromData(local);
}

void BattleManager::PrepareBot() {
    const BattleEnemyConfig* enemy = _battleConfig->GetCurrentBattleEnemy();
    // With no opponent left the bot stays as it was; EnterBattle runs the same lookup and goes
    // back to the level.
    if (!enemy) {
        engine::Log::Warning(
            engine::Format("There is no battle enemy {0}", _dataService->DataHolder().currentBattleBotIndex));
        return;
    }
    BattlePlayerController* bot = BotPlayer();
    if (!bot)
        return;
    UserData userData;
    userData.userName = _dataService->DataHolder().GetCurrentBattleBotNickname();
    BattlePlayerStats stats;
    stats.liftDuration = enemy->liftDuration;
    bot->SetupEnemyConfig(*enemy);
    bot->Init(userData, stats);
}

void BattleManager::EnterBattle() {
    if (_entered || !_screensService)
        return;
    if (!_battleConfig || !_battleConfig->GetCurrentBattleEnemy()) {
        // Nobody to fight: a battle now would be won against an empty place.
        Exit();
        return;
    }
    // _entered is set only after this succeeds, so a screen that failed to open can be tried again
    // with another press.
    auto* screen = dynamic_cast<BattleScreen*>(_screensService->Open(ScreenID::BattleScreen));
    if (!screen) {
        engine::Log::Error("The battle screen did not open");
        return;
    }
    _entered = true;
    _battleScreen = screen;
    _screensService->Close(ScreenID::BattleLobbyScreen);

    // After a restart these connections still belong to the previous height modules. Dropping them
    // first also leaves a side unconnected when its new module has no events.
    _localHeightAdded.Disconnect();
    _botHeightAdded.Disconnect();
    if (auto* height = LocalPlayer() ? LocalPlayer()->Modules().Single<AbstractPlayerHeight>() : nullptr;
        height && height->HasEvents())
        _localHeightAdded = height->heightAdded().Connect(this, [this] { UpdateMassText(true); });
    if (auto* height = BotPlayer() ? BotPlayer()->Modules().Single<AbstractPlayerHeight>() : nullptr;
        height && height->HasEvents())
        _botHeightAdded = height->heightAdded().Connect(this, [this] { UpdateMassText(false); });

    screen->UpdateTimer();
    // One tap does two things: it lifts the local player and starts the fight. Later taps still
    // ask for a lift, while StartBattle returns at once. The lambda holds a Ref and tests it at
    // the tap, so a player that is gone by then is skipped.
    if (engine::Button* button = screen->BgButton()) {
        engine::Ref<BattlePlayerController> local = localPlayer;
        button->onClick.AddListener([local] {
            if (local)
                local->Lift(true);
        });
        button->onClick.AddListener<&BattleManager::StartBattle>(this);
    }
    if (battleLobbyBg)
        battleLobbyBg->SetActive(false);
}

void BattleManager::UpdateMassText(bool local) {
    BattleScreen* screen = _battleScreen.get();
    if (!screen)
        return;
    if (local)
        screen->UpdateMassText(LocalPlayer(), screen->LocalPlayerMassText());
    else
        screen->UpdateMassText(BotPlayer(), screen->EnemyPlayerMassText());
}

void BattleManager::StartBattle() {
    if (_battleStarted)
        return;
    if (BattleScreen* screen = _battleScreen.get())
        screen->StartBattle();
    // The game clock has moved on while the screen waited for the tap, so the bot's lift time is
    // reset before Update starts raising its onUpdate.
    if (BattlePlayerController* bot = BotPlayer())
        if (auto* autoLift = bot->Modules().Single<PlayerBattleAutoLift>())
            autoLift->ResetNextLiftTime();
    _battleStarted = true;
}

// Does nothing before the first tap and after the end. The time is checked last, so the frame that
// uses it up still updates both participants: with 0.01 s left and a frame of 0.016 s the timer
// drops to -0.006, both get onUpdate, and then the battle ends.
void BattleManager::Update() {
    if (!_battleStarted || _battleEnded)
        return;
    _timer -= engine::Time::deltaTime();
    if (BattleScreen* screen = _battleScreen.get())
        screen->UpdateTimer();
    if (BattlePlayerController* local = LocalPlayer())
        local->onUpdate.Raise();
    if (BattlePlayerController* bot = BotPlayer())
        bot->onUpdate.Raise();
    if (_timer > 0)
        return;
    // Set before EndBattle, so the result is booked once per fight.
    _battleEnded = true;
    // Positive when the local player is taller. Equal heights give 0, which is not above 0, so a
    // draw counts as a loss.
    const float d = ConvertHelper::HeightToMass(HeightOf(LocalPlayer()) - HeightOf(BotPlayer()));
    EndBattle(d > 0, std::abs(d));
}

// Two different amounts are in play. With a start height of 2, the local player at 5 and the bot
// at 4, gained is the mass for 3 units of height and massDifference the mass for 1. A win adds
// gained to the currency and a loss takes the same amount away; massDifference goes to the result
// screen and is kept for EarnMass.
void BattleManager::EndBattle(bool win, float massDifference) {
    const float startHeight = _dataService->MainGameConfig().playersConfig.startHeight;
    const float gained = ConvertHelper::HeightToMass(HeightOf(LocalPlayer()) - startHeight);
    if (win) {
        SkipEnemy();
        if (_currencyService)
            _currencyService->AddCurrency(CurrencyID::Mass, gained, nullptr, true);
    } else if (_currencyService) {
        _currencyService->AddCurrency(CurrencyID::Mass, -gained, nullptr, true);
    }
    _massGained = massDifference;

    if (_screensService) {
        _screensService->Open(ScreenID::BattleResultScreen,
                              BattleResultScreenData(this, win, massDifference));
        _screensService->Close(ScreenID::BattleScreen);
    }
    // Written after a win and a loss alike. The 0 makes ChangeItemForBot pick a new sport object
    // for the next fight, and the raised index, 1 before the first finished battle, selects the
    // rule it picks by.
    engine::PlayerPrefs::SetInt(GamePrefsKeys::ShouldChangeItem, 0);
    engine::PlayerPrefs::SetInt(
        GamePrefsKeys::BattleEnterIndex,
        engine::SaturatingAdd(engine::PlayerPrefs::GetInt(GamePrefsKeys::BattleEnterIndex, 1), 1));
}

// The restart comes first because it rebuilds the local player's modules; the booster then goes to
// the new character.
void BattleManager::RestartWithTwoItems() {
    RestartBattle();
    // Free with the advert: the player's saved two-hand booster stays in the bar.
    if (_boostersService)
        _boostersService->UseFreeSkill(BoosterType::DoubleHand);
}

void BattleManager::RestartBattle() {
    // Also after a finished battle: the new one waits for its first tap again.
    if (_screensService)
        _screensService->Close(ScreenID::BattleResultScreen);
    // Both flags go down before EnterBattle, otherwise StartBattle would ignore the first tap.
    // After a win SkipEnemy has already moved the index, so this meets the next opponent; after a
    // loss it is the same one.
    _battleEnded = false;
    _battleStarted = false;
    Init();
    // The rebuilt character carries the boosters still running.
    if (_boostersService)
        _boostersService->ApplyActiveSkills(LocalPlayer());
    EnterBattle();
}

// The index is not capped here: once it is past the list, GetCurrentBattleEnemy returns null, and
// that is how the line-up ends.
void BattleManager::SkipEnemy() {
    if (_dataService)
        _dataService->DataHolder().currentBattleBotIndex += 1;
}

// _massGained is an absolute value, so a lost battle can pay out too. A difference of 40 with a
// modifier of 3 adds 120 mass, and lastHeight grows by the height of 120. A zero, negative,
// infinite or NaN product changes nothing, which keeps such values out of the saved data.
void BattleManager::EarnMass(float modifier) {
    if (!_dataService)
        return;
    const float mass = _massGained * modifier;
    if (!std::isfinite(mass) || mass <= 0)
        return;
    // The height keeps pace with the mass, as every lift of the level does.
    _dataService->DataHolder().lastHeight += ConvertHelper::MassToHeight(mass);
    if (_currencyService)
        _currencyService->AddCurrency(CurrencyID::Mass, mass, nullptr, true);
}

// Does nothing when there is no bootstrapper or state machine.
void BattleManager::Exit() {
    if (auto* boot = GameBootstrapper::instance())
        if (auto* machine = boot->GameStateMachine())
            machine->Enter<LoadLevelState, LoadLevelStateData>(LoadLevelStateData{false});
}

// Both handlers capture this manager, so they are cut off before a height module can call into a
// destroyed object.
void BattleManager::OnDestroy() {
    _localHeightAdded.Disconnect();
    _botHeightAdded.Disconnect();
}
