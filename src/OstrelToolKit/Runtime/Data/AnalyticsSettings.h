#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "OstrelToolKit/Runtime/Data/TrackersEnumHolder.h"
#include "engine/Json.h"

namespace Ostrel {

// The analytics settings asset ("OstrelGames/AnalyticsSettings"): the tracker
// lists per store platform. Loaded on first use, held until released.
class AnalyticsSettings {
public:
    static constexpr const char* ResourcePath = "OstrelGames/AnalyticsSettings";

    enum class Platform : std::int32_t { Amazon = 0, GooglePlay = 1, IOS = 2 };

    struct Data {
        AnalyticsSettings::Platform Platform = AnalyticsSettings::Platform::GooglePlay;
        TrackersEnumHolder trackersEnumHolder;
    };
    struct PlatformsData {
        std::vector<Data> Datas;
    };

    static std::shared_ptr<AnalyticsSettings> Instance();
    // Null releases the held asset; anything else is ignored.
    static void SetInstance(std::shared_ptr<AnalyticsSettings> value);
    static bool IsLoaded();

    // The store platform is GooglePlay on every device.
    static Platform CurrentPlatform() { return Platform::GooglePlay; }
    // The lists of the first GooglePlay entry; throws std::runtime_error when there is none.
    const TrackersEnumHolder& GetTrackersFromCurrentPlatform() const;

    PlatformsData _platformsData;
};

void to_json(engine::Json& j, const AnalyticsSettings& s);
void from_json(const engine::Json& j, AnalyticsSettings& s);

} // namespace Ostrel
