#pragma once
#include <string>

namespace CheatMenu {

// The module's warnings go to the engine log under its own name.
namespace CheatMenuLog {
inline constexpr const char* Prefix = "[Module.CheatMenu] ";
void Warning(const std::string& message);
} // namespace CheatMenuLog

} // namespace CheatMenu
