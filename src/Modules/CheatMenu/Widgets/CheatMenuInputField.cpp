/*
 * Sets up the field from the record and delivers its text when the apply button is clicked. Typing
 * alone calls nothing.
 */
#include "Modules/CheatMenu/Widgets/CheatMenuInputField.h"

#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

namespace CheatMenu {

void CheatMenuInputField::Initialize(std::shared_ptr<IWidgetData> data) {
    currentData = As<Data>(data);
    if (!currentData)
        return;
    if (headerText)
        headerText->SetText(currentData->text);
    if (inputField)
        inputField->SetContentType(currentData->contentType);
}

void CheatMenuInputField::Awake() {
    if (applyButton)
        applyButton->onClick.AddListener<&CheatMenuInputField::OnApply>(this);
}

void CheatMenuInputField::OnDestroy() {
    if (applyButton)
        applyButton->onClick.RemoveListener<&CheatMenuInputField::OnApply>(this);
}

// The text is read at the moment of the click and passed as it is, even when empty. It stays a
// string whatever the content type, so the callback does any parsing.
void CheatMenuInputField::OnApply() {
    if (currentData && currentData->callback && inputField)
        currentData->callback(inputField->text());
}

} // namespace CheatMenu
