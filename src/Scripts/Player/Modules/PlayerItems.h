#pragma once
#include <optional>
#include <vector>

#include "Scripts/Configs/PlayerSportObjectConfig.h"
#include "Scripts/Player/Modules/PlayerModule.h"
#include "engine/Event.h"
#include "engine/Object.h"

class PlayerSportObject;

// The sport object in the character's hands, kept at a sensible size while the body grows.
class PlayerItems : public PlayerModule {
public:
    using PlayerModule::PlayerModule;

    void Init() override;
    // A null config takes the saved object (plus the next-object plank's offset).
    void AssignItem(const PlayerSportObjectConfig* playerSportObjectConfig, bool bothHands, bool resetScale);
    void UpdateSportObjectsScale();
    // The held object, or null before the first assignment.
    const PlayerSportObjectConfig* ActiveSportObjectConfig() const;
    // The bot factor, else 1.
    float AdditionalScale() const;
    void Teardown() override;

    const std::vector<engine::Ref<PlayerSportObject>>& CurrentItems() const { return _currPlayerItems; }

    // playerItemConfigs[index] with the index clamped to the list (warned); null when the list is empty.
    static const PlayerSportObjectConfig* ItemConfigAt(const PlayersConfig& config, int index);

private:
    std::optional<PlayerSportObjectConfig> _currSportObjectConfig;
    std::vector<engine::Ref<PlayerSportObject>> _currPlayerItems;
    float _skinScaleWhenAssigned = 1;
    engine::ScopedConnection _sportObjectChanged;
};
