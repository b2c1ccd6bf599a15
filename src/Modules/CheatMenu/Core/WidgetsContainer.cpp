/*
 * Chooses a widget template by testing the record's dynamic type against the known Data classes in
 * turn; the first match wins.
 */
#include "Modules/CheatMenu/Core/WidgetsContainer.h"

#include <string>

#include "Modules/CheatMenu/Utils/CheatMenuLog.h"
#include "Modules/CheatMenu/Widgets/CheatMenuButton.h"
#include "Modules/CheatMenu/Widgets/CheatMenuColorPicker.h"
#include "Modules/CheatMenu/Widgets/CheatMenuDropdown.h"
#include "Modules/CheatMenu/Widgets/CheatMenuInputField.h"
#include "Modules/CheatMenu/Widgets/CheatMenuSeparator.h"
#include "Modules/CheatMenu/Widgets/CheatMenuSlider.h"
#include "engine/NumberFormat.h"

namespace CheatMenu {

// The result points at a member of this container, so it must not outlive it. A new kind of widget
// needs both a template member and a test here, and a Data class derived from another must be
// tested before its base.
const engine::Template* WidgetsContainer::GetWidget(const IWidgetData* data) const {
    if (dynamic_cast<const CheatMenuButton::Data*>(data))
        return &cheatMenuButton;
    if (dynamic_cast<const CheatMenuInputField::Data*>(data))
        return &cheatMenuInputField;
    if (dynamic_cast<const CheatMenuSeparator::Data*>(data))
        return &separator;
    if (dynamic_cast<const CheatMenuSlider::Data*>(data))
        return &cheatMenuSlider;
    if (dynamic_cast<const CheatMenuDropdown::Data*>(data))
        return &cheatMenuDropdown;
    if (dynamic_cast<const CheatMenuColorPicker::Data*>(data))
        return &cheatMenuColorPicker;
    // A null record fails every cast above and ends here, so ToString is called only when there is
    // a record.
    CheatMenuLog::Warning(
        engine::Format("No implementation for data={0}", data ? data->ToString() : std::string()));
    return nullptr;
}

} // namespace CheatMenu
