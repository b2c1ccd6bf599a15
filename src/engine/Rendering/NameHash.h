#pragma once
#include <string>

namespace engine {

// A stable id for a parameter or property name (the same in every run).
int NameHash(const std::string& name);

} // namespace engine
