#pragma once
#include <any>
#include <string>

namespace Ostrel {

// A source that wants to know the local default of a key up front.
class IRemoteConfigValue {
public:
    virtual ~IRemoteConfigValue() = default;
    virtual void SetDefaultValue(const std::string& id, const std::any& defValue) = 0;
};

} // namespace Ostrel
