/*
 * Fills the base class's configuration and nickname list from named resources. A missing resource
 * or a configuration that does not fit stops loading with an exception naming it, while odd
 * nickname text only logs a warning.
 */
#include "Scripts/MyServices/StaticData/ResourceStaticDataService.h"

#include <stdexcept>

#include "Scripts/Configs/ConfigJson.h"
#include "Scripts/MyServices/StaticData/StaticDataNames.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"

void ResourceStaticDataService::LoadStaticData() {
    const std::string name = StaticDataNames::mainGameConfig;
    const engine::Json* json = engine::Resources::LoadJson(name);
    if (!json)
        throw std::runtime_error("Missing or unreadable resource \"" + name + "\"");
    // Both the expansion and the conversion can throw; either failure is rethrown with the
    // resource name added.
    try {
        _mainGameConfig =
            std::make_shared<::MainGameConfig>(ConfigAssets::Expand(*json).get<::MainGameConfig>());
    } catch (const std::exception& e) {
        throw std::runtime_error("Resource \"" + name + "\" does not fit MainGameConfig: " + e.what());
    }
    // The base step comes last because it expects the configuration to be loaded already.
    StaticDataService::LoadStaticData();
}

namespace {
bool IsUtf8(const std::string& text) {
    try {
        (void)engine::Json(text).dump(); // refuses bytes that are not UTF-8
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The names are taken as written whatever they hold; a tester still learns of a damaged file.
void WarnOfDamage(const std::string& name, const std::string& text) {
    // Also true for an empty text, where there is no character to find.
    if (text.find_first_not_of('\n') == std::string::npos)
        engine::Log::Warning("Asset '" + name + "' holds no nickname; the bots go without names");
    else if (!IsUtf8(text))
        engine::Log::Warning("Asset '" + name +
                             "' is not UTF-8 text; some nicknames will not show as written");
}
} // namespace

void ResourceStaticDataService::LoadNickNames(int count) {
    const std::string name = StaticDataNames::botNames;
    auto text = engine::Resources::LoadText(name);
    if (!text)
        throw std::runtime_error("Missing or unreadable resource \"" + name + "\"");
    WarnOfDamage(name, *text);

    // One nickname per line, taken as written.
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text->find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text->substr(start, end - start));
    // The rest after the last newline is a line too, so the list is never empty and a draw has an
    // entry to take. "A\nB\n" gives "A", "B" and an empty name.
    lines.push_back(text->substr(start));

    // A repeated call replaces the earlier names; a count of zero or less leaves none.
    _nickNames.clear();
    for (int i = 0; i < count; ++i)
        _nickNames.push_back(lines[engine::Random::Range(0, static_cast<int>(lines.size()))]);
}
