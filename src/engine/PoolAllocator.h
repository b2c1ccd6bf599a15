#pragma once
#include <cstddef>

#include "engine/FramePool.h"

namespace engine {

// An allocator over the running engine's block pool, for small blocks made and
// freed often (routine handles, tweens): std::allocate_shared<T>(PoolAllocator<T>{}).
template <class T> struct PoolAllocator {
    using value_type = T;
    PoolAllocator() = default;
    template <class U> PoolAllocator(const PoolAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(detail::AllocateFrame(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { detail::FreeFrame(p, n * sizeof(T)); }
    template <class U> bool operator==(const PoolAllocator<U>&) const noexcept { return true; }
};

} // namespace engine
