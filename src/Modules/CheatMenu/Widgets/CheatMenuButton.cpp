/*
 * Shows the record's text and runs its callback on each click. Awake and OnDestroy add and remove
 * the same listener, and clicks without a record do nothing.
 */
#include "Modules/CheatMenu/Widgets/CheatMenuButton.h"

#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

namespace CheatMenu {

void CheatMenuButton::Initialize(std::shared_ptr<IWidgetData> data) {
    currentData = As<Data>(data);
    if (currentData && text)
        text->SetText(currentData->text);
}

void CheatMenuButton::Awake() {
    if (button)
        button->onClick.AddListener<&CheatMenuButton::OnClick>(this);
}

void CheatMenuButton::OnDestroy() {
    if (button)
        button->onClick.RemoveListener<&CheatMenuButton::OnClick>(this);
}

void CheatMenuButton::OnClick() {
    // Calling an empty std::function would throw, so a record without a callback is skipped.
    if (currentData && currentData->callback)
        currentData->callback();
}

} // namespace CheatMenu
