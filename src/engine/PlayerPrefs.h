#pragma once
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/Json.h"

namespace engine {

// The preference store: int, float and text values by key, kept in one JSON file
// in the data folder and written atomically on Save (and on pause and quit).
// A file that cannot be read is kept aside with a warning, and stays in place until
// a write replaces it; an entry that cannot be read is left out with a warning and
// costs only itself.
class PlayerPrefsStore {
public:
    // `fileName` is a file in the data folder ("prefs.json").
    explicit PlayerPrefsStore(std::string fileName);

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, const std::string& defaultValue = "") const;
    void SetInt(std::string_view key, int value);
    // A value that is not finite is ignored with a warning: the file could not hold it.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, const std::string& value);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Says whether the preferences are on disk; a failure is logged.
    bool Save();

    // The file or some of its entries could not be read at start: a key may be
    // missing that the last run had.
    bool LoadedDamaged() const { return _loadedDamaged; }

private:
    using Value = std::variant<int, float, std::string>;
    void Load();
    // Reads one entry {"type":..., "value":...}; throws with the reason when it cannot.
    static Value ReadEntry(const std::string& key, const Json& entry);
    void Put(std::string_view key, Value value);
    void KeepDamagedFile(const std::string& why);

    std::string _fileName;
    // Keys are looked up as views: the game asks with literals every frame.
    std::map<std::string, Value, std::less<>> _values;
    bool _dirty = false;
    bool _loadedDamaged = false;
    // Where the damaged file in the way goes when the first write replaces it.
    std::string _movingAsideTo;
};

// Static access to the running engine's store.
class PlayerPrefs {
public:
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, const std::string& defaultValue = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, const std::string& value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static bool Save();
    static bool LoadedDamaged();
};

} // namespace engine
