#pragma once
#include <string>
#include <vector>

#include "Scripts/Helpers/PoolSystem.h"
#include "engine/Object.h"

namespace engine {
class RectTransform;
class Template;
class Transform;
} // namespace engine

// The in-game screen's floating mass labels and tap circles, one key per template:
// a copy that has played is hidden and shown again for the next lift or tap rather
// than destroyed and made anew.
class InGameItemsPool : public PoolSystem<engine::RectTransform> {
public:
    // An idle copy of the template, shown again as the last child of `parent`, or a new one there.
    engine::RectTransform* Take(const engine::Template& prefab, engine::Transform* parent);
    // Hides the copy and keeps it for the next Take of its template.
    void Return(const std::string& key, engine::RectTransform* item);
    // Returns the copy once `seconds` of game time have passed.
    void ReturnAfter(const std::string& key, engine::RectTransform* item, float seconds);

    void Update() override;

private:
    struct Due {
        std::string key;
        engine::Ref<engine::RectTransform> item;
        double at = 0;
    };
    std::vector<Due> _due;
};
