#pragma once

// Authored in the configuration assets as its integer value.
enum class CharacterHatName : int {
    Empty = 0,
    Headphones = 1,
    Crown = 2,
    Chefs = 3,
    Cowboy = 4,
    Student = 5,
    Cylinder = 6,
    GasMask = 7,
    Mexican = 8
};
