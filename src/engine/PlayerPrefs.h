#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

// The preference store: int, float and text values by key, kept in one JSON file
// in the data folder and written atomically on Save (and on pause and quit).
class PlayerPrefsStore {
public:
    explicit PlayerPrefsStore(std::filesystem::path file);

    bool HasKey(const std::string& key) const;
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    void Save();

private:
    void Load();
    std::filesystem::path _file;
    std::map<std::string, std::variant<int, float, std::string>> _values;
    bool _dirty = false;
};

// Static access to the running engine's store.
class PlayerPrefs {
public:
    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();
};

} // namespace engine
