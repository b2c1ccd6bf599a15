/*
 * Converts the per-platform tracker lists to and from JSON and gives access to the one instance
 * that SettingsHolder keeps. from_json rebuilds the entries in their stored order, and that order
 * matters, because the lookup takes the first entry whose platform equals CurrentPlatform().
 */
#include "OstrelToolKit/Runtime/Data/AnalyticsSettings.h"

#include <stdexcept>

#include "OstrelToolKit/Runtime/Data/SettingsHolder.h"

namespace Ostrel {
namespace {
AnalyticsSettings::Platform ReadPlatform(const engine::Json& j) {
    using Platform = AnalyticsSettings::Platform;
    // A number is cast without a range check: 7 becomes a Platform with no named member, which the
    // lookup never matches but to_json writes back as 7.
    if (j.is_number_integer())
        return static_cast<Platform>(j.get<std::int32_t>());
    auto name = j.get<std::string>();
    if (name == "Amazon")
        return Platform::Amazon;
    if (name == "GooglePlay")
        return Platform::GooglePlay;
    if (name == "IOS")
        return Platform::IOS;
    throw std::invalid_argument("'" + name + "' is not a store platform");
}
} // namespace

std::shared_ptr<AnalyticsSettings> AnalyticsSettings::Instance() {
    return SettingsHolder<AnalyticsSettings>::Get();
}

void AnalyticsSettings::SetInstance(std::shared_ptr<AnalyticsSettings> value) {
    if (!value)
        SettingsHolder<AnalyticsSettings>::Release();
}

bool AnalyticsSettings::IsLoaded() {
    return SettingsHolder<AnalyticsSettings>::IsHeld();
}

const TrackersEnumHolder& AnalyticsSettings::GetTrackersFromCurrentPlatform() const {
    // The returned reference points into _platformsData, so it must not outlive this object or a
    // later from_json into it.
    for (const auto& data : _platformsData.Datas)
        if (data.Platform == CurrentPlatform())
            return data.trackersEnumHolder;
    throw std::runtime_error("the analytics settings have no entry for GooglePlay");
}

void to_json(engine::Json& j, const AnalyticsSettings& s) {
    auto datas = engine::Json::array();
    for (const auto& data : s._platformsData.Datas)
        datas.push_back({{"Platform", static_cast<std::int32_t>(data.Platform)},
                         {"trackersEnumHolder", data.trackersEnumHolder}});
    j = {{"_platformsData", {{"Datas", datas}}}};
}

void from_json(const engine::Json& j, AnalyticsSettings& s) {
    // Cleared before the key checks, so JSON without _platformsData or Datas leaves an empty list
    // instead of the previous entries.
    s._platformsData.Datas.clear();
    auto platforms = j.find("_platformsData");
    if (platforms == j.end())
        return;
    auto datas = platforms->find("Datas");
    if (datas == platforms->end())
        return;
    for (const auto& entry : *datas) {
        // An entry without a Platform key keeps the GooglePlay default, so it can be the one the
        // lookup finds.
        AnalyticsSettings::Data data;
        if (auto it = entry.find("Platform"); it != entry.end())
            data.Platform = ReadPlatform(*it);
        if (auto it = entry.find("trackersEnumHolder"); it != entry.end())
            data.trackersEnumHolder = it->get<TrackersEnumHolder>();
        s._platformsData.Datas.push_back(std::move(data));
    }
}

} // namespace Ostrel
