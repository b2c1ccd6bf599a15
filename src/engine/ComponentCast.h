#pragma once
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

namespace engine::detail {

// dynamic_cast<T*> for components, with the answer kept per concrete type. Lookups run
// over every component of a tree each frame, and every failed dynamic_cast compares type
// names as strings; where T sits inside a given concrete type never changes.
template <class T, class TComponent> T* ComponentCast(TComponent* c) {
    constexpr std::ptrdiff_t NotAT = PTRDIFF_MIN;
    static std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    const std::type_info* type = &typeid(*c);
    auto it = offsets.find(type);
    if (it == offsets.end()) {
        T* t = dynamic_cast<T*>(c);
        const std::ptrdiff_t offset = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : NotAT;
        it = offsets.emplace(type, offset).first;
    }
    if (it->second == NotAT)
        return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + it->second);
}

} // namespace engine::detail
