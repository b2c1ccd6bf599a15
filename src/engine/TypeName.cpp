/*
 * Demangles a type's name through the C++ ABI, keeping the raw name on failure.
 */
#include "engine/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : type.name();
    // The demangler allocates with malloc; `name` already holds a copy.
    std::free(readable);
    return name;
}

} // namespace engine
