#pragma once

// What a battle participant brings to the fight.
struct BattlePlayerStats {
    // Seconds per lift.
    float liftDuration = 0;
};
