#pragma once
#include <string>

namespace Ostrel {

// Reads one key of one source as T; the caller's default for anything missing.
template <class T> class IRemoteConfigValueGetter {
public:
    virtual ~IRemoteConfigValueGetter() = default;
    virtual T TryGetValue(const std::string& id, const T& defaultValue) = 0;
};

} // namespace Ostrel
