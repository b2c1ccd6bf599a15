#pragma once
#include <cstdint>
#include <exception>
#include <string>
#include <type_traits>

#include "OstrelToolKit/Runtime/Core/RemoteConfigs/RemoteValueException.h"
#include "OstrelToolKit/SDKImplementations/Placeholders/DefaultValueGetter.h"

namespace Ostrel {

// Firebase's remote values for games that use it: the caller's default.
class FBBoolValue : public DefaultValueGetter {};
class FBFloatValue : public DefaultValueGetter {};
class FBStringValue : public DefaultValueGetter {};

// Firebase's integer lookup: whatever the SDK answers (0 in this build) as the
// asked type, so an int lookup gives 0 rather than the default.
class FBIntValue : public IRemoteConfigValueGetter<std::int32_t>,
                   public IRemoteConfigValueGetter<float>,
                   public IRemoteConfigValueGetter<std::string>,
                   public IRemoteConfigValueGetter<bool> {
public:
    std::int32_t TryGetValue(const std::string& id, const std::int32_t& defaultValue) override {
        return Read(id, defaultValue);
    }
    float TryGetValue(const std::string& id, const float& defaultValue) override {
        return Read(id, defaultValue);
    }
    std::string TryGetValue(const std::string& id, const std::string& defaultValue) override {
        return Read(id, defaultValue);
    }
    bool TryGetValue(const std::string& id, const bool& defaultValue) override {
        return Read(id, defaultValue);
    }

    std::int32_t GetIntValue(const std::string& id) const;

private:
    template <class T> T Read(const std::string& id, const T& defaultValue) const {
        try {
            const std::int32_t value = GetIntValue(id);
            if constexpr (std::is_same_v<T, std::string>)
                return std::to_string(value);
            else
                return static_cast<T>(value);
        } catch (const std::exception& e) {
            RemoteValueException::Show("FBIntValue", e, id);
            return defaultValue;
        }
    }
};

} // namespace Ostrel
