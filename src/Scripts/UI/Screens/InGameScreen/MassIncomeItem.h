#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
} // namespace engine

class InGameItemsPool;

// The floating label with the mass of one lift: pops up, waits, then fades away upwards.
class MassIncomeItem : public engine::Component {
public:
    engine::Ref<engine::Text> massAmountText;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    void Init(float massAmount);
    engine::RectTransform* rectTransform() const;
    // Once faded, goes back to the pool under `key` instead of being destroyed.
    void ReturnTo(InGameItemsPool* pool, std::string key);

private:
    engine::Routine Animate();
    engine::Ref<InGameItemsPool> _pool;
    std::string _poolKey;
};
