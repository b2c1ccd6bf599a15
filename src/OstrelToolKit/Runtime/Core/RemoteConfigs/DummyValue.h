/*
 * Implements the value getter for four types in one class that keeps no state between calls.
 */
#pragma once
#include <cstdint>
#include <string>

#include "OstrelToolKit/Runtime/Core/RemoteConfigs/IRemoteConfigValueGetter.h"

namespace Ostrel {

// A getter with no source: always the default.
class DummyValue : public IRemoteConfigValueGetter<std::int32_t>,
                   public IRemoteConfigValueGetter<float>,
                   public IRemoteConfigValueGetter<std::string>,
                   public IRemoteConfigValueGetter<bool> {
public:
    std::int32_t TryGetValue(const std::string& id, const std::int32_t& defaultValue) override;
    float TryGetValue(const std::string& id, const float& defaultValue) override;
    // Pass a std::string here, not a literal: on a DummyValue, a char pointer converts to bool
    // more readily than to std::string and would select the bool overload.
    std::string TryGetValue(const std::string& id, const std::string& defaultValue) override;
    bool TryGetValue(const std::string& id, const bool& defaultValue) override;

private:
    static void Note(const std::string& id);
};

} // namespace Ostrel
