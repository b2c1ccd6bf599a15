/*
 * Offers the toolkit's own settings as typed functions, each pairing a key with its local default.
 * A call goes through Get to the RemoteConfigManager, which picks the source and falls back to the
 * same default when there is no usable value. Init stores nothing: it calls the functions to log
 * what they return at that moment.
 */
#include "OstrelToolKit/Runtime/Core/RemoteConfigs/RemoteConfigValues.h"

#include "OstrelToolKit/Runtime/Core/Infastructure/OstrelToolKit.h"
#include "OstrelToolKit/Runtime/Core/RemoteConfigs/RemoteConfigManager.h"
#include "OstrelToolKit/Runtime/Core/Utils/OstrelGamesLoger.h"

namespace Ostrel {
namespace {
// The default answers here when there is no manager, and inside TryGetValue otherwise: inters_cd
// is 30 before the manager exists, and also when the service's text is "abc".
template <class T> T Get(const std::string& key, const T& localDefault) {
    RemoteConfigManager* manager = OstrelToolKit::Instance().remoteConfigManager();
    return manager ? manager->TryGetValue<T>(key, localDefault) : localDefault;
}

// The logged value is the one in effect, whether remote or default.
void Note(const std::string& key, const std::string& value) {
    OstrelGamesLoger::DebugLog("[RemoteConfigValues] inited local value (" + key + "): " + value);
}
std::string Text(bool value) {
    return value ? "True" : "False";
}
} // namespace

std::int32_t RemoteConfigValues::inters_cd() {
    return Get<std::int32_t>("inters_cd", 30);
}
std::int32_t RemoteConfigValues::inters_cd_rv() {
    return Get<std::int32_t>("inters_cd_rv", 30);
}
std::int32_t RemoteConfigValues::inters_level() {
    return Get<std::int32_t>("inters_level", 2);
}
std::int32_t RemoteConfigValues::inters_seconds() {
    return Get<std::int32_t>("inters_seconds", 150);
}
bool RemoteConfigValues::inters_uselvls() {
    return Get<bool>("inters_uselvls", false);
}
std::int32_t RemoteConfigValues::min_lvl_game_ads() {
    return Get<std::int32_t>("min_lvl_game_ads", 2);
}
std::int32_t RemoteConfigValues::app_review() {
    return Get<std::int32_t>("app_review", 1);
}
// SetAbTestingId passes this to analytics on each update event, so "none" is sent when no group is
// configured.
std::string RemoteConfigValues::ab_testing() {
    return Get<std::string>("ab_testing", "none");
}
bool RemoteConfigValues::IsDebug() {
    return Get<bool>("IsDebug", false);
}

void RemoteConfigValues::Init() {
    Note("inters_cd", std::to_string(inters_cd()));
    Note("inters_cd_rv", std::to_string(inters_cd_rv()));
    Note("inters_level", std::to_string(inters_level()));
    Note("inters_seconds", std::to_string(inters_seconds()));
    Note("min_lvl_game_ads", std::to_string(min_lvl_game_ads()));
    Note("app_review", std::to_string(app_review()));
    Note("ab_testing", ab_testing());
    Note("IsDebug", Text(IsDebug()));
    Note("inters_uselvls", Text(inters_uselvls()));
}

} // namespace Ostrel
