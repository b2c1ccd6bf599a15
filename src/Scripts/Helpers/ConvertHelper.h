#pragma once
#include <functional>

#include "Scripts/Data/Enums/CurrencyID.h"
#include "Scripts/Data/Enums/RewardType.h"
#include "engine/Math.h"

class PlayerController;

// Conversions between height, mass, money and feet; the modifiers are read from the
// registered StaticDataService's PlayersConfig at each call.
class ConvertHelper {
public:
    static float MassToHeight(float mass);
    static float HeightToMass(float height);
    // The lift award: HeightToMass(height) times the mass modifier of the character's current
    // bonus plank when that plank earns mass, else times 1.
    static float HeightToMass(float height, const PlayerController* playerController);
    static float HeightToMoney(float height);
    static float MeterToFeet(float meter);
    // A viewport point to a position on the screens' canvas, leaving room for the banner.
    static engine::Vector2 ViewportToRectPos(engine::Vector3 pos);
    static CurrencyID ToCurrencyID(RewardType rewardType);
    static RewardType ToRewardType(CurrencyID currencyID);

    // Replaces the character's plank module as the source of the mass modifier (null: the
    // module again).
    using PlankMassModifierSource = std::function<float(const PlayerController*)>;
    static void SetPlankMassModifierSource(PlankMassModifierSource source);

private:
    static PlankMassModifierSource& plankMassModifierSource();
};
