#pragma once

// Stored in the saved game as its integer value.
enum class BoosterType : int { Unknown = -1, DoubleHand = 0, AutoClick = 1, DoubleMass = 2 };
