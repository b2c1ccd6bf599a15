/*
 * Presses, drags and setters all end in Set, which fits the value to the range, stores it, moves
 * the fill's anchors and then tells the listeners. A pointer's place across the rectangle becomes
 * a share of the range first.
 */
#include "engine/UI/Slider.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/UI/RectTransform.h"

namespace engine {

float Slider::Adjust(float value) const {
    // Ends given in reverse still clamp, with the smaller as the lower bound.
    float v = _min <= _max ? Mathf::Clamp(value, _min, _max) : Mathf::Clamp(value, _max, _min);
    return _wholeNumbers ? std::round(v) : v;
}

void Slider::Set(float value, bool notify) {
    float v = Adjust(value);
    const bool changed = v != _value;
    _value = v;
    // The ends may have moved with the value unchanged.
    UpdateFill();
    // Comes last, so a listener that reads the slider finds the new value and fill.
    if (changed && notify)
        onValueChanged.Invoke(v);
}

void Slider::SetFillRect(RectTransform* fill) {
    _fillRect = fill;
    UpdateFill();
}

void Slider::Start() {
    if (!_fillRect)
        Log::Error("The slider on '" + gameObject()->name() + "' has no fill: its value does not show");
}

void Slider::UpdateFill() {
    if (RectTransform* fill = _fillRect.get())
        fill->SetAnchors({0, 0}, {normalizedValue(), 1});
}

void Slider::SetValue(float value) {
    Set(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::SetMinValue(float min) {
    _min = min;
    // Refits the value: 0.2 under a new minimum of 0.5 becomes 0.5, and listeners hear of it.
    Set(_value, true);
}

void Slider::SetMaxValue(float max) {
    _max = max;
    Set(_value, true);
}

void Slider::SetWholeNumbers(bool on) {
    _wholeNumbers = on;
    Set(_value, true);
}

float Slider::normalizedValue() const {
    return _max == _min ? 0.0f : Mathf::InverseLerp(_min, _max, _value);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(Mathf::Lerp(_min, _max, t));
}

void Slider::FollowPointer(const PointerEventData& eventData) {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt || !IsInteractable())
        return;
    Rect r = rt->GetScreenRect();
    if (r.width <= 0)
        return;
    // With x 100 and width 200, a pointer at 150 gives 0.25; past either edge, Adjust holds the
    // value at that end.
    SetNormalizedValue((eventData.position.x - r.x) / r.width);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    FollowPointer(eventData);
}
void Slider::OnDrag(PointerEventData& eventData) {
    FollowPointer(eventData);
}

} // namespace engine
