#pragma once
#include "engine/Template.h"

namespace CheatMenu {

// The overlay's widget templates, each a rectangle the panel stacks by its height.
namespace WidgetTemplates {
engine::Template Button();
engine::Template InputField();
engine::Template Separator();
engine::Template Slider();
engine::Template Dropdown();
engine::Template ColorPicker();
} // namespace WidgetTemplates

} // namespace CheatMenu
