/*
 * Keeps the list of running boosters that other modules query by type. Starting or ending one
 * checks the type, then updates the list, and DoubleHand additionally changes the held items and
 * the weight of the second arm layer. The other types have no immediate effect here; code such as
 * the automatic lift timer asks IsBoosterActive instead.
 */
#include "Scripts/Player/Modules/PlayerBoosters.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Scripts/Player/Modules/PlayerAnimator.h"
#include "Scripts/Player/Modules/PlayerItems.h"
#include "Scripts/Player/PlayerController.h"

namespace {
// Unknown is accepted; only a value outside the enumeration throws, before the list is changed.
void CheckKnown(BoosterType type) {
    switch (type) {
    case BoosterType::Unknown:
    case BoosterType::DoubleHand:
    case BoosterType::AutoClick:
    case BoosterType::DoubleMass:
        return;
    }
    throw std::out_of_range("Unknown booster type " + std::to_string(static_cast<int>(type)));
}
} // namespace

PlayerBoosters::PlayerBoosters(PlayerController* playerController) : PlayerModule(playerController) {}

bool PlayerBoosters::IsBoosterActive(BoosterType type) const {
    return std::find(_activeBoosterTypes.begin(), _activeBoosterTypes.end(), type) !=
           _activeBoosterTypes.end();
}

void PlayerBoosters::OnStartBooster(BoosterType type) {
    CheckKnown(type);
    // Duplicates are kept: a type started twice stays active until it has been ended twice.
    _activeBoosterTypes.push_back(type);
    if (type != BoosterType::DoubleHand || !playerController)
        return;
    if (auto* items = playerController->Modules().Single<PlayerItems>())
        items->AssignItem(nullptr, true, false);
    if (auto* animator = playerController->Modules().Single<PlayerAnimator>())
        animator->EnableArmWeights({true, true});
}

void PlayerBoosters::OnEndBooster(BoosterType type) {
    CheckKnown(type);
    auto it = std::find(_activeBoosterTypes.begin(), _activeBoosterTypes.end(), type);
    // Ending a type that is not active leaves the list alone.
    if (it != _activeBoosterTypes.end())
        _activeBoosterTypes.erase(it);
    if (type != BoosterType::DoubleHand || !playerController)
        return;
    if (auto* items = playerController->Modules().Single<PlayerItems>())
        items->AssignItem(nullptr, false, false);
    // The first arm layer stays at full weight and only the second is switched off.
    if (auto* animator = playerController->Modules().Single<PlayerAnimator>())
        animator->EnableArmWeights({true, false});
}
