/*
 * Loads JSON and text assets from one folder and keeps them in maps keyed by resource path, so a
 * repeated request is answered from memory. A load looks in its map first, then lets Resolve turn
 * the path into a file name, reads the file and stores the result. Failed loads are not stored, so
 * a later call tries again. The static functions at the end forward to the running engine.
 */
#include "engine/Resources.h"

#include <cstdlib>

#include "engine/AtomicFile.h"
#include "engine/Engine.h"

namespace engine {

std::filesystem::path DefaultAssetsFolder() {
    // A variable that is set but empty counts as unset.
    if (const char* dir = std::getenv("LG_ASSETS_DIR"); dir && *dir)
        return dir;
    return LG_DEFAULT_ASSETS_DIR;
}

ResourceStore::ResourceStore(std::filesystem::path assetsDir)
    : _dir(assetsDir.empty() ? DefaultAssetsFolder() : std::move(assetsDir)) {}

// Cached assets came from the old folder, so the maps are emptied. JSON pointers handed out
// earlier dangle after this; shared records live on with their holders.
void ResourceStore::SetAssetsDir(std::filesystem::path dir) {
    _dir = std::move(dir);
    _json.clear();
    _text.clear();
    _typed.clear();
}

// Returns an empty path as the refusal for an empty or absolute path, or one with a ".." part,
// which could lead out of the assets folder.
std::filesystem::path ResourceStore::Resolve(const std::string& path, const char* extension) const {
    std::filesystem::path rel(path);
    if (path.empty() || rel.is_absolute())
        return {};
    for (const auto& part : rel)
        if (part == "..")
            return {};
    // Appends rather than replaces, so "menu.v2" becomes "menu.v2.json" and keeps its ".v2".
    rel += extension;
    return _dir / rel;
}

const Json* ResourceStore::LoadJson(const std::string& path) {
    if (auto it = _json.find(path); it != _json.end())
        return &it->second;
    auto file = Resolve(path, ".json");
    if (file.empty()) {
        Log::Error("Not a resource path: '" + path + "'");
        return nullptr;
    }
    FileRead read = ReadRegularFile(file);
    if (read.IsRefused())
        Log::Error("Asset '" + path + "' cannot be read: " + read.reason);
    // A file that was neither read nor refused gives null without a log line.
    if (!read.IsRead())
        return nullptr;
    try {
        // The right side runs first, so a parse error leaves no entry behind. Map nodes do not
        // move, so the pointer survives later loads.
        return &(_json[path] = ParseJson(read.text));
    } catch (const std::exception& e) {
        Log::Error("Asset '" + path + "' is not valid JSON: " + e.what());
        return nullptr;
    }
}

std::optional<std::string> ResourceStore::LoadText(const std::string& path) {
    if (auto it = _text.find(path); it != _text.end())
        return it->second;
    auto file = Resolve(path, ".txt");
    if (file.empty()) {
        Log::Error("Not a resource path: '" + path + "'");
        return std::nullopt;
    }
    FileRead read = ReadRegularFile(file);
    if (read.IsRefused())
        Log::Error("Asset '" + path + "' cannot be read: " + read.reason);
    if (!read.IsRead())
        return std::nullopt;
    return _text[path] = std::move(read.text);
}

void ResourceStore::Unload(const std::string& path) {
    _json.erase(path);
    _text.erase(path);
    // One path can have several records, one per type, so the whole map is searched.
    std::erase_if(_typed, [&](const auto& entry) { return entry.first.first == path; });
}

void ResourceStore::UnloadUnused() {
    // A count of 1 is the store's own reference. JSON and text entries have no such count and
    // stay.
    std::erase_if(_typed, [](const auto& entry) { return entry.second.use_count() == 1; });
}

bool ResourceStore::IsLoaded(const std::string& path) const {
    if (_json.count(path) || _text.count(path))
        return true;
    for (const auto& entry : _typed)
        if (entry.first.first == path)
            return true;
    return false;
}

ResourceStore& CurrentResources() {
    return Engine::Instance().Assets();
}

const Json* Resources::LoadJson(const std::string& path) {
    return Engine::Instance().Assets().LoadJson(path);
}
std::optional<std::string> Resources::LoadText(const std::string& path) {
    return Engine::Instance().Assets().LoadText(path);
}
const Template* Resources::LoadTemplate(const std::string& path) {
    return Engine::Instance().FindTemplate(path);
}
void Resources::Unload(const std::string& path) {
    Engine::Instance().Assets().Unload(path);
}
void Resources::UnloadUnusedAssets() {
    Engine::Instance().Assets().UnloadUnused();
}
bool Resources::IsLoaded(const std::string& path) {
    return Engine::Instance().Assets().IsLoaded(path);
}

} // namespace engine
