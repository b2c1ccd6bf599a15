#pragma once

// Authored in the configuration assets as its integer value.
enum class UpgradeValueType : int { Unknown = -1, RealValue = 0, Cost = 1 };
