/*
 * Sets a slider's range, value and captions from the record, then reports each change to the
 * record's callback. A toggle switches the slider between fractional and whole values.
 */
#include "Modules/CheatMenu/Widgets/CheatMenuSlider.h"

#include "engine/Math.h"
#include "engine/NumberFormat.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "engine/UI/Toggle.h"

namespace CheatMenu {

void CheatMenuSlider::Initialize(std::shared_ptr<IWidgetData> data) {
    currentData = As<Data>(data);
    if (!currentData)
        return;
    const Data& d = *currentData;
    if (headerText)
        headerText->SetText(d.textHeader);
    if (slider) {
        slider->SetMinValue(d.minValue);
        slider->SetMaxValue(d.maxValue);
        // The range is set before the value, and the starting value is pulled into it: 15 in a
        // range of 0 to 10 becomes 10.
        slider->SetValue(engine::Mathf::Clamp(d.currentValue, d.minValue, d.maxValue));
    }
    if (toggle)
        toggle->SetIsOn(false);
    if (minValueText)
        minValueText->SetText(engine::Format("{0:0.0}", d.minValue));
    if (maxValueText)
        maxValueText->SetText(engine::Format("{0:0.0}", d.maxValue));
    // Read back from the slider, so the caption shows the value it really holds. It has two
    // decimals where the limits have one.
    if (currentValueText && slider)
        currentValueText->SetText(engine::Format("{0:0.00}", slider->value()));
}

// Listening from here on keeps the values set by an earlier Initialize from reaching the cheat.
void CheatMenuSlider::Start() {
    if (slider)
        slider->onValueChanged.AddListener<&CheatMenuSlider::OnSliderValueChanged>(this);
    if (toggle)
        toggle->onValueChanged.AddListener<&CheatMenuSlider::OnToggleValueChanged>(this);
}

void CheatMenuSlider::OnDestroy() {
    if (slider)
        slider->onValueChanged.RemoveListener<&CheatMenuSlider::OnSliderValueChanged>(this);
    if (toggle)
        toggle->onValueChanged.RemoveListener<&CheatMenuSlider::OnToggleValueChanged>(this);
}

// The caption is updated before the callback runs, and also when there is no callback.
void CheatMenuSlider::OnSliderValueChanged(float value) {
    if (currentValueText)
        currentValueText->SetText(engine::Format("{0:0.00}", value));
    if (currentData && currentData->callback && slider)
        currentData->callback(slider->value());
}

void CheatMenuSlider::OnToggleValueChanged(bool wholeNumbers) {
    if (slider)
        slider->SetWholeNumbers(wholeNumbers);
}

} // namespace CheatMenu
