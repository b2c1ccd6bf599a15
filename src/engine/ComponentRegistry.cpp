/*
 * Keeps a component's index on each list inside the component (_listSlots), so joining at the end
 * and leaving need no search. Drop blanks the slot and counts a hole; Compact later closes the
 * holes and rewrites the indexes. The slot on the list of all doubles as creation order, which
 * Insert sorts by.
 */
#include "engine/ComponentRegistry.h"

#include <algorithm>

#include "engine/Component.h"

namespace engine {

void ComponentRegistry::Add(Component* c) {
    for (List list : {All, Unstarted})
        Append(list, c);
}

void ComponentRegistry::Append(List list, Component* c) {
    if (c->_listSlots[list] != Component::NoSlot)
        return;
    c->_listSlots[list] = _lists[list].items.size();
    _lists[list].items.push_back(c);
}

void ComponentRegistry::Insert(List list, Component* c) {
    if (c->_listSlots[list] != Component::NoSlot)
        return;
    auto& items = _lists[list].items;
    // Places on the list of all keep creation order through every compaction.
    auto made = [](const Component* x) { return x->_listSlots[All]; };
    const Component* last = nullptr;
    for (auto it = items.rbegin(); it != items.rend() && !last; ++it)
        last = *it;
    if (!last || made(last) < made(c)) {
        Append(list, c);
        return;
    }
    // The binary search reads the entries it lands on, so null slots must go first. With creation
    // slots 2, 5 and 9 listed, a component of slot 7 goes in before 9, and the indexes from there
    // on are rewritten.
    Compact(list);
    auto at = std::lower_bound(items.begin(), items.end(), c,
                               [&](const Component* a, const Component* b) { return made(a) < made(b); });
    at = items.insert(at, c);
    for (auto it = at; it != items.end(); ++it)
        (*it)->_listSlots[list] = static_cast<std::size_t>(it - items.begin());
}

void ComponentRegistry::Remove(Component* c) {
    for (std::size_t l = 0; l < ListCount; ++l)
        Drop(static_cast<List>(l), c);
}

void ComponentRegistry::Drop(List list, Component* c) {
    auto& slots = _lists[list];
    const std::size_t i = c->_listSlots[list];
    // A component not on this list has NoSlot, which is past the end, so it adds no hole.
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
            // The write position never passes the read position, so closing up in place loses no
            // entry.
            c->_listSlots[list] = w;
            slots.items[w++] = c;
        }
    slots.items.resize(w);
    slots.holes = 0;
}

} // namespace engine
