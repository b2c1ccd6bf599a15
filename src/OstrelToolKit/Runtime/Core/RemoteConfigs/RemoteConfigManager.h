#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsSubscriber.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/ObservableData.h"
#include "OstrelToolKit/Runtime/Core/RemoteConfigs/IRemoteConfig.h"
#include "OstrelToolKit/Runtime/Core/RemoteConfigs/IRemoteConfigFactory.h"
#include "engine/Json.h"
#include "engine/Task.h"

namespace Ostrel {

// Typed remote values with the caller's default. Per key, a main-source boolean
// "<key>_IsAB" routes the read to the A/B source. Nothing is cached.
class RemoteConfigManager : public EventsSubscriber {
public:
    RemoteConfigManager(std::shared_ptr<IRemoteConfig> implementation,
                        std::shared_ptr<IRemoteConfig> implementationForABTesting,
                        std::shared_ptr<IRemoteConfigFactory> RemoteConfigFactory);
    ~RemoteConfigManager() override;

    // Puts the real sources in place and starts them. With sources that finish at
    // once the whole start runs inside the call.
    engine::Task<> SetImplementationAndInitAsync(std::shared_ptr<IRemoteConfig> remoteConfig,
                                                 std::shared_ptr<IRemoteConfig> remoteConfigForABTesting);

    // T: 32-bit integer, float, text, boolean, or a record the JSON layer can write and read.
    template <class T> T TryGetValue(const std::string& id, const T& defaultValue);
    std::string TryGetValue(const std::string& id, const char* defaultValue) {
        return TryGetValue<std::string>(id, std::string(defaultValue));
    }

    bool IsRemoteInitialized() const;

    // Bus handler of "RemoteConfigUpdated".
    void SetAbTestingId(ObservableData* data);

    static constexpr const char* ABSuffix = "_IsAB";

private:
    bool UseABSource(const std::string& id);
    const std::string& ABKey(const std::string& id);
    template <class T> T Read(bool ab, const std::string& id, const T& defaultValue);

    std::shared_ptr<IRemoteConfig> _implementation;
    std::shared_ptr<IRemoteConfig> _abTestingImplementation;
    RemoteValueGetter<std::int32_t> _intValueImplementation;
    RemoteValueGetter<float> _floatValueImplementation;
    RemoteValueGetter<std::string> _stringValueImplementation;
    RemoteValueGetter<bool> _boolValueImplementation;
    RemoteValueGetter<std::int32_t> _intValueImplementationForABTesting;
    RemoteValueGetter<float> _floatValueImplementationForABTesting;
    RemoteValueGetter<std::string> _stringValueImplementationForABTesting;
    RemoteValueGetter<bool> _boolValueImplementationForABTesting;
    // "<key>_IsAB" per key asked for: switches are read every frame, the values never kept.
    std::map<std::string, std::string, std::less<>> _abKeys;
};

template <class T> T RemoteConfigManager::TryGetValue(const std::string& id, const T& defaultValue) {
    if (!_implementation || !_implementation->IsInitialized())
        return defaultValue;
    return Read<T>(UseABSource(id), id, defaultValue);
}

template <class T> T RemoteConfigManager::Read(bool ab, const std::string& id, const T& defaultValue) {
    if constexpr (std::is_same_v<T, std::int32_t>)
        return (ab ? _intValueImplementationForABTesting : _intValueImplementation)
            ->TryGetValue(id, defaultValue);
    else if constexpr (std::is_same_v<T, float>)
        return (ab ? _floatValueImplementationForABTesting : _floatValueImplementation)
            ->TryGetValue(id, defaultValue);
    else if constexpr (std::is_same_v<T, std::string>)
        return (ab ? _stringValueImplementationForABTesting : _stringValueImplementation)
            ->TryGetValue(id, defaultValue);
    else if constexpr (std::is_same_v<T, bool>)
        return (ab ? _boolValueImplementationForABTesting : _boolValueImplementation)
            ->TryGetValue(id, defaultValue);
    else {
        // Records travel as JSON text; text that does not read back gives the default.
        auto& getter = ab ? _stringValueImplementationForABTesting : _stringValueImplementation;
        std::string text = getter->TryGetValue(id, engine::Json(defaultValue).dump());
        try {
            engine::Json json = engine::ParseJson(text);
            if (json.is_null())
                return defaultValue;
            return json.get<T>();
        } catch (const std::exception&) {
            return defaultValue;
        }
    }
}

} // namespace Ostrel
