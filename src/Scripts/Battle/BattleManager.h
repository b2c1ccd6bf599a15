#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
} // namespace engine
class BattlePlayerController;
class BattleScreen;
class BoostersService;
class CurrencyService;
class ScreensService;
class StaticDataService;
class StoreService;
class UpgradesService;
struct BattleConfig;

// Runs one timed battle in the "Battle" scene: prepares both participants, waits for the
// first tap, counts the time down and decides the result by height.
class BattleManager : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Transform> cameraPivot;
    engine::Ref<engine::GameObject> battleLobbyBg;
    engine::Ref<BattlePlayerController> localPlayer;
    engine::Ref<BattlePlayerController> botPlayer;

    BattlePlayerController* LocalPlayer() const;
    BattlePlayerController* BotPlayer() const;
    bool BattleStarted() const { return _battleStarted; }
    bool BattleEnded() const { return _battleEnded; }
    // Seconds left.
    float Timer() const { return _timer; }
    // The mass difference of the last ended battle.
    float MassGained() const { return _massGained; }

    // Prepares both participants and the lobby and sets the timer.
    void Init();
    // Opens the battle screen and waits for the first tap.
    void EnterBattle();
    // After a lost battle: the same opponent again, with the two-hand booster.
    void RestartWithTwoItems();
    void RestartBattle();
    void SkipEnemy();
    // The extra-mass reward: the last mass difference times the modifier.
    void EarnMass(float modifier);
    // Back to the level.
    void Exit();

    void Update() override;
    void OnDestroy() override;

private:
    void StartBattle();
    void EndBattle(bool win, float massDifference);
    void PrepareLocalPlayer();
    void PrepareBot();
    void UpdateMassText(bool local);

    StoreService* _storeService = nullptr;
    ScreensService* _screensService = nullptr;
    StaticDataService* _dataService = nullptr;
    UpgradesService* _upgradesService = nullptr;
    CurrencyService* _currencyService = nullptr;
    BoostersService* _boostersService = nullptr;
    const BattleConfig* _battleConfig = nullptr;

    float _timer = 0;
    float _massGained = 0;
    bool _battleStarted = false;
    bool _battleEnded = false;
    // EnterBattle ran since the last Init: a second fight press enters nothing.
    bool _entered = false;
    engine::Ref<BattleScreen> _battleScreen;
    engine::Connection _localHeightAdded;
    engine::Connection _botHeightAdded;
};
