#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"

// Small scene helpers of the game.
class GameHelper {
public:
    // Destroys the object of every spawned entry, then empties the list.
    template <class T> static void TryClearItems(std::vector<engine::Ref<T>>& items) {
        if (items.empty())
            return;
        for (auto& item : items)
            if (item)
                engine::Object::Destroy(item->gameObject());
        items.clear();
    }
};
