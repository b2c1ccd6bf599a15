#pragma once
#include <string>
#include <typeinfo>

namespace CheatMenu {

// The readable name of a type, as an object's default text form.
std::string TypeName(const std::type_info& type);

} // namespace CheatMenu
