#pragma once
#include <array>
#include <cstddef>

namespace engine {

// Spare coroutine frames (and other small blocks made often: routine handles,
// tweens) of one engine, kept by size class so that a routine or tween started
// again takes a freed block instead of asking the heap. Every block
// comes from the global operator new at its class size, so a frame freed when no
// engine runs (or after this pool has gone) goes straight back to the heap.
class FramePool {
public:
    static constexpr std::size_t kGranule = 64;
    static constexpr std::size_t kClasses = 32; // frames up to 2 KiB are kept

    FramePool() = default;
    FramePool(const FramePool&) = delete;
    FramePool& operator=(const FramePool&) = delete;
    ~FramePool();

    // Class of a frame of `size` bytes, or kClasses when it is too big to keep.
    static std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kGranule; }
    static std::size_t ClassSize(std::size_t sizeClass) { return (sizeClass + 1) * kGranule; }

    // A spare block of the class, or nullptr.
    void* Take(std::size_t sizeClass);
    void Put(void* block, std::size_t sizeClass);
    std::size_t Spare() const;

private:
    struct Free {
        Free* next;
    };
    std::array<Free*, kClasses> _free{};
};

namespace detail {
// Coroutine frame allocation of routines and tasks, through the running engine's pool.
void* AllocateFrame(std::size_t size);
void FreeFrame(void* frame, std::size_t size) noexcept;
} // namespace detail

} // namespace engine
