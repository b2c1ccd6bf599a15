#pragma once
#include <array>
#include <cstddef>
#include <vector>

namespace engine {

class Component;

// The engine's lists of components: every live component, those still waiting for
// Start, those started whose Update or LateUpdate may do something (each in creation
// order), and those holding routines. Taking a component off a list leaves a null slot until
// the list is compacted, so a walk by index stays valid while handlers add and remove.
class ComponentRegistry {
public:
    enum List : std::size_t { All, Unstarted, Updating, LateUpdating, WithRoutines, ListCount };

    // Puts a new component on the list of all and the one waiting for Start.
    void Add(Component* c);
    // Puts it on one list unless it is there.
    void Append(List list, Component* c);
    // Puts it on a list of creation order at its place (a started component joins the
    // updating lists only then, so the frame never walks what has not started).
    void Insert(List list, Component* c);
    // Takes it off every list (it is being freed).
    void Remove(Component* c);
    void Drop(List list, Component* c);

    const std::vector<Component*>& Items(List list) const { return _lists[list].items; }
    // Closes the null slots of a list that has any.
    void Compact(List list);

private:
    struct Slots {
        std::vector<Component*> items;
        std::size_t holes = 0;
    };
    std::array<Slots, ListCount> _lists;
};

} // namespace engine
