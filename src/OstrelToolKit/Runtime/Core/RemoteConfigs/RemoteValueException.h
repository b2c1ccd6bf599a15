#pragma once
#include <exception>
#include <string>

namespace Ostrel {

// Notes a remote value that could not be read.
class RemoteValueException {
public:
    static void Show(const std::string& className, const std::exception& e, const std::string& id);
};

} // namespace Ostrel
