#include "engine/ComponentRegistry.h"

#include "engine/Component.h"

namespace engine {

void ComponentRegistry::Add(Component* c) {
    for (List list : {All, Unstarted, Updating, LateUpdating})
        Append(list, c);
}

void ComponentRegistry::Append(List list, Component* c) {
    if (c->_listSlots[list] != Component::NoSlot)
        return;
    c->_listSlots[list] = _lists[list].items.size();
    _lists[list].items.push_back(c);
}

void ComponentRegistry::Remove(Component* c) {
    for (std::size_t l = 0; l < ListCount; ++l)
        Drop(static_cast<List>(l), c);
}

void ComponentRegistry::Drop(List list, Component* c) {
    auto& slots = _lists[list];
    const std::size_t i = c->_listSlots[list];
    if (i < slots.items.size() && slots.items[i] == c) {
        slots.items[i] = nullptr;
        ++slots.holes;
    }
    c->_listSlots[list] = Component::NoSlot;
}

void ComponentRegistry::Compact(List list) {
    auto& slots = _lists[list];
    if (slots.holes == 0)
        return;
    std::size_t w = 0;
    for (Component* c : slots.items)
        if (c) {
            c->_listSlots[list] = w;
            slots.items[w++] = c;
        }
    slots.items.resize(w);
    slots.holes = 0;
}

} // namespace engine
