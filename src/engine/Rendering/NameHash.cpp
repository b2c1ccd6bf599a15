/*
 * Hashes bytes as unsigned with 32-bit wraparound, so the resulting int may be negative.
 */
#include "engine/Rendering/NameHash.h"

#include <cstdint>

namespace engine {

int NameHash(const std::string& name) {
    std::uint32_t h = 2166136261u; // FNV-1a
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

} // namespace engine
