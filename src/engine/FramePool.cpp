/*
 * Recycles small blocks through one singly linked free list per size class, with the link stored
 * in the freed block itself. AllocateFrame tries the running engine's pool before the heap, and
 * FreeFrame hands blocks back to it; oversized blocks, and those freed with no engine, bypass the
 * pool.
 */
#include "engine/FramePool.h"

#include <new>

#include "engine/Engine.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define LG_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define LG_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define LG_POISON(p, n) ((void)(p), (void)(n))
#define LG_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine {

FramePool::~FramePool() {
    for (std::size_t c = 0; c < kClasses; ++c) {
        while (Free* f = _free[c]) {
            // Put leaves only the link readable, so the whole block is unpoisoned before it goes
            // back to the heap.
            LG_UNPOISON(f, ClassSize(c));
            _free[c] = f->next;
            ::operator delete(f);
        }
    }
}

void* FramePool::Take(std::size_t sizeClass) {
    Free* f = _free[sizeClass];
    if (!f)
        return nullptr;
    LG_UNPOISON(f, ClassSize(sizeClass));
    _free[sizeClass] = f->next;
    return f;
}

void FramePool::Put(void* block, std::size_t sizeClass) {
    auto* f = static_cast<Free*>(block);
    f->next = _free[sizeClass];
    _free[sizeClass] = f;
    // A frame used after it was freed still faults under the address sanitizer.
    LG_POISON(reinterpret_cast<char*>(f) + sizeof(Free), ClassSize(sizeClass) - sizeof(Free));
}

std::size_t FramePool::Spare() const {
    std::size_t n = 0;
    for (std::size_t c = 0; c < kClasses; ++c)
        for (Free* f = _free[c]; f; f = f->next)
            n++;
    return n;
}

namespace detail {

void* AllocateFrame(std::size_t size) {
    // 100 bytes fall in class 1, a 128-byte block; 2048 bytes still fit class 31, while 2049 give
    // 32 and go to the heap.
    std::size_t c = FramePool::ClassOf(size);
    if (c >= FramePool::kClasses)
        return ::operator new(size);
    if (Engine::Exists())
        if (void* block = Engine::Instance().Frames().Take(c))
            return block;
    // Allocates the full class size, not the requested one, because the block may later serve any
    // request of its class.
    return ::operator new(FramePool::ClassSize(c));
}

void FreeFrame(void* frame, std::size_t size) noexcept {
    std::size_t c = FramePool::ClassOf(size);
    if (c < FramePool::kClasses && Engine::Exists()) {
        Engine::Instance().Frames().Put(frame, c);
        return;
    }
    ::operator delete(frame);
}

} // namespace detail
} // namespace engine
