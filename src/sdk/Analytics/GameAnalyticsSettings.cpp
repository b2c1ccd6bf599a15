/*
 * Keeps the per-platform key list and answers questions about it. The list is a plain vector and
 * callers name an entry by its position, so the usual path is AddPlatform for an index, then
 * UpdateGameKey and UpdateSecretKey with it. PlatformIndex is the search that AddPlatform and
 * HasKeys build on.
 */
#include "sdk/Analytics/GameAnalyticsSettings.h"

#include <stdexcept>

namespace sdk {

int GameAnalyticsSettings::PlatformIndex(engine::RuntimePlatform platform) const {
    // The first match wins: if the public list holds a platform twice, the later entry's keys are
    // not seen by HasKeys.
    for (std::size_t i = 0; i < platforms.size(); ++i)
        if (platforms[i].platform == platform)
            return static_cast<int>(i);
    return -1;
}

int GameAnalyticsSettings::AddPlatform(engine::RuntimePlatform platform) {
    int index = PlatformIndex(platform);
    if (index >= 0)
        return index;
    // Both keys start empty, so HasKeys stays false until both are updated. Appending leaves the
    // indices handed out earlier valid.
    platforms.push_back(GAPlatformKeys{platform, "", ""});
    return static_cast<int>(platforms.size()) - 1;
}

void GameAnalyticsSettings::UpdateGameKey(int index, const std::string& gameKey) {
    // The -1 of a failed PlatformIndex ends here; cast to std::size_t it would become a huge
    // index.
    if (index < 0 || index >= static_cast<int>(platforms.size()))
        throw std::out_of_range("no platform at index " + std::to_string(index) +
                                " of the analytics settings");
    platforms[static_cast<std::size_t>(index)].gameKey = gameKey;
}

void GameAnalyticsSettings::UpdateSecretKey(int index, const std::string& secretKey) {
    if (index < 0 || index >= static_cast<int>(platforms.size()))
        throw std::out_of_range("no platform at index " + std::to_string(index) +
                                " of the analytics settings");
    platforms[static_cast<std::size_t>(index)].secretKey = secretKey;
}

bool GameAnalyticsSettings::HasKeys(engine::RuntimePlatform platform) const {
    int index = PlatformIndex(platform);
    if (index < 0)
        return false;
    const auto& entry = platforms[static_cast<std::size_t>(index)];
    return !entry.gameKey.empty() && !entry.secretKey.empty();
}

std::string ToString(engine::RuntimePlatform platform) {
    switch (platform) {
    case engine::RuntimePlatform::LinuxPlayer:
        return "LinuxPlayer";
    case engine::RuntimePlatform::Android:
        return "Android";
    case engine::RuntimePlatform::IPhonePlayer:
        return "IPhonePlayer";
    case engine::RuntimePlatform::WindowsEditor:
        return "WindowsEditor";
    case engine::RuntimePlatform::LinuxEditor:
        return "LinuxEditor";
    }
    // Reached by a value outside the named cases, which comes out as its number.
    return std::to_string(static_cast<int>(platform));
}

} // namespace sdk
