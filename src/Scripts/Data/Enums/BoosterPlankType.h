#pragma once

// Authored in the configuration assets as its integer value.
enum class BoosterPlankType : int {
    Unknown = -1,
    LiftSpeed = 0,
    MassEarn = 1,
    NextObject = 2,
    AutoClick = 3
};
