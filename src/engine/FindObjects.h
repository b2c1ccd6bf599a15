#pragma once
#include <vector>

#include "engine/GameObject.h"

namespace engine {

namespace detail {
// Calls `f` with each live component of type T in the loaded scenes (active scene
// first), in hierarchy order, until it returns true. Builds no lists: the game asks
// for single services and screens this way in steady frames.
template <class T, class F> void VisitObjectsOfType(bool includeInactive, F&& f) {
    GameObject::WalkScenesUntil(
        [&](GameObject* go) {
            return go->ForEachComponent<T>([&](T* t) { return (includeInactive || t->enabled()) && f(t); });
        },
        includeInactive);
}
} // namespace detail

// Every live component of type T in the loaded scenes (active scene first), in
// hierarchy order.
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    detail::VisitObjectsOfType<T>(includeInactive, [&out](T* t) {
        out.push_back(t);
        return false;
    });
    return out;
}

template <class T> T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    detail::VisitObjectsOfType<T>(includeInactive, [&found](T* t) {
        found = t;
        return true;
    });
    return found;
}

} // namespace engine
