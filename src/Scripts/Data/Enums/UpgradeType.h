#pragma once

// Stored in the saved game as its integer value.
enum class UpgradeType : int { Unknown = -1, LiftSpeed = 0, Earnings = 1, OfflineIncome = 2 };
