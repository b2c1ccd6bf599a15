/*
 * Fills a dropdown with the text forms of the record's items and passes the chosen index to its
 * callback. The listener is added in Start and removed in OnDestroy.
 */
#include "Modules/CheatMenu/Widgets/CheatMenuDropdown.h"

#include "engine/UI/Dropdown.h"
#include "engine/UI/Text.h"

namespace CheatMenu {

void CheatMenuDropdown::Initialize(std::shared_ptr<IWidgetData> data) {
    currentData = As<Data>(data);
    if (!currentData)
        return;
    if (headerText)
        headerText->SetText(currentData->textHeader);
    // Texts are taken once here; an item whose text changes later keeps its old entry.
    for (const ListItem& item : currentData->listData)
        listNameOptions.push_back(item.ToString());
    if (dropdown) {
        dropdown->ClearOptions();
        dropdown->AddOptions(listNameOptions);
    }
}

void CheatMenuDropdown::Start() {
    if (dropdown)
        dropdown->onValueChanged.AddListener<&CheatMenuDropdown::OnValueChanged>(this);
}

void CheatMenuDropdown::OnDestroy() {
    if (dropdown)
        dropdown->onValueChanged.RemoveListener<&CheatMenuDropdown::OnValueChanged>(this);
}

void CheatMenuDropdown::OnValueChanged(int index) {
    // Only the index is passed on, so the callback must look up the choice itself.
    if (currentData && currentData->callback)
        currentData->callback(index);
}

} // namespace CheatMenu
