#pragma once
#include "engine/Object.h"
#include "engine/UI/PointerEventData.h"
#include "engine/UI/Selectable.h"
#include "engine/UI/UIEvent.h"

namespace engine {

class RectTransform;

// A value between a minimum and a maximum, dragged left to right across its
// rectangle; with whole numbers on it rounds to integers.
class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
public:
    UIEvent<float> onValueChanged;

    float value() const { return _value; }
    // Clamped (and rounded for whole numbers); tells the listeners when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float minValue() const { return _min; }
    void SetMinValue(float min);
    float maxValue() const { return _max; }
    void SetMaxValue(float max);
    bool wholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool on);
    // Where the value sits between the ends, 0 to 1.
    float normalizedValue() const;
    void SetNormalizedValue(float t);
    // The rectangle that shows the value: it spans its parent from the left end to the value.
    RectTransform* fillRect() const { return _fillRect.get(); }
    void SetFillRect(RectTransform* fill);

    // Says so in the log when the slider has no fill: nothing else would show its value.
    void Start() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    float Adjust(float value) const;
    void Set(float value, bool notify);
    void FollowPointer(const PointerEventData& eventData);
    void UpdateFill();
    float _value = 0;
    float _min = 0;
    float _max = 1;
    bool _wholeNumbers = false;
    Ref<RectTransform> _fillRect;
};

} // namespace engine
