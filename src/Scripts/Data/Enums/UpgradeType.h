#pragma once
#include "Scripts/Data/Enums/EnumRange.h"

// Stored in the saved game as its integer value.
enum class UpgradeType : int { Unknown = -1, LiftSpeed = 0, Earnings = 1, OfflineIncome = 2 };
template <> struct EnumRange<UpgradeType> {
    static constexpr UpgradeType First = UpgradeType::Unknown, Last = UpgradeType::OfflineIncome;
};
