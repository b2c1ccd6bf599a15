#pragma once
#include "Scripts/Data/Enums/EnumRange.h"

// Stored in the saved game as its integer value.
enum class BoosterType : int { Unknown = -1, DoubleHand = 0, AutoClick = 1, DoubleMass = 2 };
template <> struct EnumRange<BoosterType> {
    static constexpr BoosterType First = BoosterType::Unknown, Last = BoosterType::DoubleMass;
};
