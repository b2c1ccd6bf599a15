#pragma once
#include <vector>

#include "Scripts/Data/Enums/BoosterType.h"
#include "Scripts/Player/Modules/PlayerModule.h"

// Which boosters run for this character; DoubleHand also puts the object in both hands.
class PlayerBoosters : public PlayerModule {
public:
    explicit PlayerBoosters(PlayerController* playerController);

    // One entry per start not yet ended, so a restarted booster is listed twice.
    const std::vector<BoosterType>& ActiveBoosterTypes() const { return _activeBoosterTypes; }
    bool IsBoosterActive(BoosterType type) const;
    // Throws std::out_of_range for a value outside BoosterType.
    void OnStartBooster(BoosterType type);
    void OnEndBooster(BoosterType type);

private:
    std::vector<BoosterType> _activeBoosterTypes;
};
