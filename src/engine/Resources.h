#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/Json.h"
#include "engine/Log.h"

namespace engine {

class Template;

// Authored content by resource path: configuration assets are
// `<assets>/<path>.json`, text assets `<assets>/<path>.txt`. Loaded assets are
// kept until unloaded.
class ResourceStore {
public:
    explicit ResourceStore(std::filesystem::path assetsDir);

    const std::filesystem::path& AssetsDir() const { return _dir; }
    void SetAssetsDir(std::filesystem::path dir);

    // Null when the asset is missing or is not valid JSON (logged).
    const Json* LoadJson(const std::string& path);
    std::optional<std::string> LoadText(const std::string& path);

    // The asset as a record: null when missing; a record of defaults (logged) when
    // its JSON does not fit the record.
    template <class T> std::shared_ptr<T> Load(const std::string& path) {
        auto key = std::make_pair(path, std::type_index(typeid(T)));
        if (auto it = _typed.find(key); it != _typed.end())
            return std::static_pointer_cast<T>(it->second);
        const Json* json = LoadJson(path);
        if (!json)
            return nullptr;
        std::shared_ptr<T> record;
        try {
            record = std::make_shared<T>(json->get<T>());
        } catch (const std::exception& e) {
            Log::Error("Asset '" + path + "' does not fit its record (" + e.what() + "); using defaults");
            record = std::make_shared<T>();
        }
        _typed[key] = record;
        return record;
    }

    void Unload(const std::string& path);
    bool IsLoaded(const std::string& path) const;
    // Drops loaded records that nothing outside the store holds any more.
    void UnloadUnused();

private:
    std::filesystem::path Resolve(const std::string& path, const char* extension) const;
    std::filesystem::path _dir;
    std::map<std::string, Json> _json;
    std::map<std::string, std::string> _text;
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> _typed;
};

// Static access to the running engine's resources.
class Resources {
public:
    template <class T> static std::shared_ptr<T> Load(const std::string& path);
    static const Json* LoadJson(const std::string& path);
    static std::optional<std::string> LoadText(const std::string& path);
    // A template registered under this path, or null.
    static const Template* LoadTemplate(const std::string& path);
    static void Unload(const std::string& path);
    static bool IsLoaded(const std::string& path);
    static void UnloadUnusedAssets();
};

// The assets/ folder of the source tree, unless LG_ASSETS_DIR says otherwise.
std::filesystem::path DefaultAssetsFolder();

// The running engine's store.
ResourceStore& CurrentResources();

template <class T> std::shared_ptr<T> Resources::Load(const std::string& path) {
    return CurrentResources().Load<T>(path);
}

} // namespace engine
