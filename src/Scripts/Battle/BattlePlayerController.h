#pragma once
#include <optional>

#include "Scripts/Battle/BattlePlayerStats.h"
#include "Scripts/Configs/BattleConfig.h"
#include "Scripts/Player/PlayerController.h"

struct PlayersConfig;
struct PlayerSkinConfig;

// A battle participant: the local player ("You") or the opponent. Its modules run only
// when the battle raises onUpdate; every lift is automatic and earns no mass.
class BattlePlayerController : public PlayerController {
public:
    using PlayerController::Init;
    // Builds (or, on a restart, rebuilds) the participant's modules, body and sport object.
    void Init(const ::UserData& userData, const BattlePlayerStats& stats);
    // The opponent's configuration; read by Init, so set it first.
    void SetupEnemyConfig(const BattleEnemyConfig& config) { _battleEnemyConfig = config; }
    // Moves the participant along z as it grows, away from the other one.
    void UpdatePosition();

    float GetHeightIncreaseAmount() override;
    float GetLiftDuration() override;
    // Nothing: the battle raises onUpdate itself while the battle runs.
    void Update() override {}
    bool IsLevelBot() const override { return false; }

    const BattlePlayerStats& Stats() const { return _battlePlayerStats; }
    const BattleEnemyConfig* EnemyConfig() const {
        return _battleEnemyConfig ? &*_battleEnemyConfig : nullptr;
    }
    float MovingSideSign() const { return _movingSideSign; }

    // The opponent's sport-object index for player object u in battle n (1 = the first);
    // roll (0..100) decides from the fifth battle on.
    static int BotItemIndex(int u, int n, int roll);

private:
    void ChangeItemForBot(int battleEnterIndex);
    const PlayerSkinConfig* LocalSkinConfig() const;
    void DisposeModules();

    BattlePlayerStats _battlePlayerStats;
    std::optional<BattleEnemyConfig> _battleEnemyConfig;
    const PlayersConfig* _playersConfig = nullptr;
    float _movingSideSign = 1;
};
