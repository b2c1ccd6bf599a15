#pragma once
#include "engine/Template.h"

namespace CheatMenu {

// Registers the overlay "CheatMenuCanvas", its event system "CheatMenuEventSystem"
// and the widget templates with the running engine.
void RegisterCheatMenuTemplates();

namespace CheatMenuTemplates {
engine::Template Canvas();
engine::Template EventSystem();
} // namespace CheatMenuTemplates

} // namespace CheatMenu
