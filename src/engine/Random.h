#pragma once
#include <cstdint>
#include <random>

#include "engine/Math.h"

namespace engine {

// Seedable random numbers: one stream for the program, so a seed makes a run repeatable.
class Random {
public:
    static void InitState(std::uint32_t seed);
    // [min, max) for integers; max <= min gives min.
    static int Range(int min, int max);
    // [min, max] for floats.
    static float Range(float min, float max);
    static float value();
    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();

private:
    static std::mt19937& Stream();
};

} // namespace engine
