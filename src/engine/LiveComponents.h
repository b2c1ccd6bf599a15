#pragma once
#include <vector>

#include "engine/Engine.h"

namespace engine {

// The components of one type that exist now, in the order they were made. Kinds that
// are looked up often (cameras, canvases) keep themselves here, so a lookup does not
// walk every object of the loaded scenes.
template <class T> class LiveComponents {
public:
    static LiveComponents& Current() { return Engine::Instance().System<LiveComponents<T>>(); }
    static void Add(T* c) { Current()._items.push_back(c); }
    static void Remove(T* c) {
        if (Engine::Exists())
            std::erase(Current()._items, c);
    }
    const std::vector<T*>& Items() const { return _items; }

private:
    std::vector<T*> _items;
};

// Where an object stands in the order the scenes list their objects (active scene first,
// roots in order, each object before its children, children in sibling order): keys
// compare as that order.
std::vector<std::size_t> HierarchyOrderKey(const GameObject* go);
bool ComesBeforeInHierarchy(const GameObject* a, const GameObject* b);

// Whether a kept component counts for lookups now: alive, on an object of a loaded scene,
// active and enabled (what a walk of the scenes would have found).
bool IsFoundInScenes(const Component* c);

} // namespace engine
