#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
} // namespace engine

// The floating label with the mass of one lift: pops up, waits, then fades away upwards.
class MassIncomeItem : public engine::Component {
public:
    engine::Ref<engine::Text> massAmountText;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    void Init(float massAmount);
    engine::RectTransform* rectTransform() const;

private:
    engine::Routine Animate();
};
