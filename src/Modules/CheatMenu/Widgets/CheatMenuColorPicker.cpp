/*
 * Connects the picker and its two buttons to the record's callback. Apply and reset both end in
 * Send, so picking a colour alone calls nothing; the cheat hears of it on a button click.
 */
#include "Modules/CheatMenu/Widgets/CheatMenuColorPicker.h"

#include "engine/UI/Button.h"
#include "engine/UI/ColorPicker.h"
#include "engine/UI/Text.h"

namespace CheatMenu {

void CheatMenuColorPicker::Initialize(std::shared_ptr<IWidgetData> data) {
    currentData = As<Data>(data);
    // The picker keeps its own starting colour.
    if (currentData && text)
        text->SetText(currentData->text);
}

void CheatMenuColorPicker::Awake() {
    if (applyButton)
        applyButton->onClick.AddListener<&CheatMenuColorPicker::OnApply>(this);
    if (resetButton)
        resetButton->onClick.AddListener<&CheatMenuColorPicker::OnReset>(this);
}

void CheatMenuColorPicker::OnDestroy() {
    if (applyButton)
        applyButton->onClick.RemoveListener<&CheatMenuColorPicker::OnApply>(this);
    if (resetButton)
        resetButton->onClick.RemoveListener<&CheatMenuColorPicker::OnReset>(this);
}

void CheatMenuColorPicker::OnApply() {
    Send();
}

void CheatMenuColorPicker::OnReset() {
    // The default goes into the picker first because Send reads the colour back from there; in the
    // other order the cheat would get the old colour.
    if (currentData && colorPicker)
        colorPicker->SetColor(currentData->defaultColor);
    Send();
}

// Does nothing unless the record, its callback and the picker are all present.
void CheatMenuColorPicker::Send() {
    if (currentData && currentData->callback && colorPicker)
        currentData->callback(colorPicker->color());
}

} // namespace CheatMenu
