#pragma once
#include <memory>

#include "Scripts/Player/Modules/AllPlayerModules.h"
#include "Scripts/Player/UserData.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

struct PlayerSkinConfig;
struct PlayerSportObjectConfig;
class StaticDataService;
class UpgradesService;
class PlayerReferences;
class PlayerAIValues;
class ILevelManager;

// A character of the level (the local player or a bot): its modules do the work.
class PlayerController : public engine::Component {
public:
    bool isBot = false;
    // Raised when the body or its material is set.
    engine::Event<> bodyChanged;
    // Raised once per frame; the modules hang their per-frame work on it.
    engine::Event<> onUpdate;
    ::UserData userData;
    AllPlayerModules playerModules;
    StaticDataService* dataService = nullptr;
    ::UpgradesService* upgradesService = nullptr;

    ~PlayerController() override;

    bool IsBot() const { return isBot; }
    AllPlayerModules& Modules() { return playerModules; }
    const AllPlayerModules& Modules() const { return playerModules; }
    ILevelManager* LevelManager() const;
    ::PlayerReferences* PlayerReferences() const { return _playerReferences.get(); }
    ::PlayerAIValues* PlayerAIValues() const { return _playerAIValues.get(); }
    const ::UserData& UserData() const { return userData; }

    // Builds the character; bots get a null skin.
    virtual void Init(const PlayerSkinConfig* playerSkinConfig, const ::UserData& userData);
    void Lift(bool isAuto);
    void ChangeItem(const PlayerSportObjectConfig& config);
    // The shadow shows while the character is shorter than 100.
    void UpdateShadow();

    // Metres one lift adds.
    virtual float GetHeightIncreaseAmount();
    // Seconds one lift takes.
    virtual float GetLiftDuration();

    void Update() override;
    void OnDestroy() override;

    // Stands in for a duration that is not positive or not a number (a configuration fault).
    static constexpr float FallbackLiftDuration = 0.05f;
    static float SafeLiftDuration(float duration);

    // A bot of the level (battle controllers are not).
    virtual bool IsLevelBot() const { return isBot; }

protected:
    // Fetches the services and the scene references; for a bot its tuning too.
    void TakeReferences(const ::UserData& data);

    engine::Ref<::PlayerAIValues> _playerAIValues;
    engine::Ref<::PlayerReferences> _playerReferences;
    engine::Ref<engine::Component> _levelManagerOwner;
    ILevelManager* _levelManager = nullptr;

private:
    bool _disposed = false;
};
