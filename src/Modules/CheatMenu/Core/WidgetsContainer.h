#pragma once
#include <memory>

#include "Modules/CheatMenu/Core/IWidgetData.h"
#include "engine/Template.h"

namespace CheatMenu {

// The widget template for each kind of description.
class WidgetsContainer {
public:
    engine::Template cheatMenuButton;
    engine::Template cheatMenuInputField;
    engine::Template separator;
    engine::Template cheatMenuSlider;
    engine::Template cheatMenuDropdown;
    engine::Template cheatMenuColorPicker;

    // A record of a derived class counts as its base's kind. Null, with a warning,
    // for a kind without a widget or for no record.
    const engine::Template* GetWidget(const IWidgetData* data) const;
};

} // namespace CheatMenu
