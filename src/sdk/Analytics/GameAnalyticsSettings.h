#pragma once
#include <string>
#include <vector>

#include "engine/Application.h"

namespace sdk {

// One platform of the settings with its keys.
struct GAPlatformKeys {
    engine::RuntimePlatform platform = engine::RuntimePlatform::Android;
    std::string gameKey;
    std::string secretKey;
};

// The analytics service's settings, as a game sets them before Initialize.
class GameAnalyticsSettings {
public:
    bool useManualSessionHandling = false;
    bool usePlayerSettingsBuildNumber = false;
    std::string buildNumber = "1";
    std::vector<GAPlatformKeys> platforms;

    // Index of the platform in `platforms`, or -1.
    int PlatformIndex(engine::RuntimePlatform platform) const;
    bool HasPlatform(engine::RuntimePlatform platform) const { return PlatformIndex(platform) >= 0; }
    // Adds the platform when it is missing; returns its index either way.
    int AddPlatform(engine::RuntimePlatform platform);
    // Throw std::out_of_range for an index that is not in the list.
    void UpdateGameKey(int index, const std::string& gameKey);
    void UpdateSecretKey(int index, const std::string& secretKey);
    // Both keys set for this platform.
    bool HasKeys(engine::RuntimePlatform platform) const;
};

std::string ToString(engine::RuntimePlatform platform);

} // namespace sdk
