#pragma once
#include <cstdint>

// Counts heap allocations made through operator new in the benchmark program.
namespace bench {
std::uint64_t AllocationCount();
} // namespace bench
