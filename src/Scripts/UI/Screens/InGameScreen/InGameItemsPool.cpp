/*
 * Hands out copies of a template and takes them back, at once or after a delay. ReturnAfter only
 * queues the copy with its due time, and Update hides it once game time gets there. Take looks for
 * idle copies by template name, so a copy has to be returned under that same name to be found
 * again.
 */
#include "Scripts/UI/Screens/InGameScreen/InGameItemsPool.h"

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/UI/RectTransform.h"

engine::RectTransform* InGameItemsPool::Take(const engine::Template& prefab, engine::Transform* parent) {
    if (engine::RectTransform* idle = ShowIdle(prefab.name(), parent))
        return idle;
    engine::GameObject* copy = engine::Instantiate(prefab, parent);
    return copy ? dynamic_cast<engine::RectTransform*>(copy->transform()) : nullptr;
}

void InGameItemsPool::Return(const std::string& key, engine::RectTransform* item) {
    Hide(key, item);
}

void InGameItemsPool::ReturnAfter(const std::string& key, engine::RectTransform* item, float seconds) {
    _due.push_back({key, item, engine::Time::timeAsDouble() + seconds});
}

void InGameItemsPool::Update() {
    // As a delayed destroy would: due once game time reaches it.
    const double now = engine::Time::timeAsDouble();
    // The list is compacted in place and keeps its order: if entries 0 and 2 of three still wait,
    // entry 2 moves to slot 1 and the size becomes 2.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _due.size(); ++i) {
        if (_due[i].at > now + 1e-7) {
            if (kept != i)
                _due[kept] = std::move(_due[i]);
            ++kept;
            continue;
        }
        // Hiding runs handlers: nothing of the list is held across it.
        const std::string key = _due[i].key;
        const engine::Ref<engine::RectTransform> item = _due[i].item;
        Return(key, item.get());
    }
    _due.resize(kept);
}
