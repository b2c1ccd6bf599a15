#pragma once
#include <string>
#include <typeinfo>

namespace engine {

// A readable name of a type, for log lines.
std::string TypeName(const std::type_info& type);

} // namespace engine
