/*
 * Draws numbers, points and directions from a single Mersenne Twister stream held in a
 * function-local static. It starts from a fixed seed, so a run without InitState also repeats, and
 * each draw moves the sequence on for later callers.
 */
#include "engine/Random.h"

#include <cmath>

namespace engine {

std::mt19937& Random::Stream() {
    static std::mt19937 stream(12345u);
    return stream;
}

void Random::InitState(std::uint32_t seed) {
    Stream().seed(seed);
}

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    // The distribution includes both ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(Stream());
}

float Random::Range(float min, float max) {
    if (max < min)
        std::swap(min, max);
    // Closed interval: draw on [0, 1] with 2^24 steps.
    std::uniform_int_distribution<std::uint32_t> d(0, 1u << 24);
    float t = static_cast<float>(d(Stream())) / static_cast<float>(1u << 24);
    return min + (max - min) * t;
}

float Random::value() {
    return Range(0.0f, 1.0f);
}

Vector2 Random::insideUnitCircle() {
    float angle = Range(0.0f, 2.0f * Mathf::PI);
    // The square root spreads points evenly by area: a quarter of the draws lie below 0.25 and
    // land within radius 0.5, a quarter of the disc.
    float r = std::sqrt(value());
    return {std::cos(angle) * r, std::sin(angle) * r};
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        Vector3 v{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (v.sqrMagnitude() <= 1.0f)
            return v;
    }
}

} // namespace engine
