#pragma once

// Authored in the configuration assets as its integer value.
enum class SkinType : int {
    Default = 0,
    Gold = 1,
    Ice = 2,
    Lava = 3,
    Leopard = 4,
    Pelavorn = 5,
    Rainbow = 6,
    Skeleton = 7,
    Universe = 8
};
