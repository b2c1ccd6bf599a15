#pragma once
#include <cstdint>
#include <string>

namespace Ostrel {

// The toolkit's own remote keys with their local defaults. Every read asks the
// remote configuration again; before the toolkit has made its managers the
// local default answers.
class RemoteConfigValues {
public:
    static std::int32_t inters_cd();
    static std::int32_t inters_cd_rv();
    static std::int32_t inters_level();
    static std::int32_t inters_seconds();
    static bool inters_uselvls();
    static std::int32_t min_lvl_game_ads();
    static std::int32_t app_review();
    static std::string ab_testing();
    static bool IsDebug();

    // Reads every key once and notes its value in the toolkit's log.
    static void Init();
};

} // namespace Ostrel
