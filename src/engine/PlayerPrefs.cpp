#include "engine/PlayerPrefs.h"

#include <cmath>
#include <stdexcept>

#include "engine/DataFiles.h"
#include "engine/Engine.h"
#include "engine/JsonFloat.h"
#include "engine/JsonInt.h"
#include "engine/Log.h"

namespace engine {
namespace {
// A stored int that does not fit keeps the nearest int, with a warning, instead of
// wrapping round to some other number.
int StoredInt(const std::string& key, const Json& value) {
    const JsonInt read = ReadJsonInt(value);
    if (!read.fits)
        Log::Warning("Preference \"" + key + "\" holds " + value.dump() + ", which is not an int; read as " +
                     std::to_string(read.value));
    return read.value;
}
// Likewise a stored float beyond the float range keeps the nearest float.
float StoredFloat(const std::string& key, const Json& value) {
    const JsonFloat read = ReadJsonFloat(value);
    if (!read.fits)
        Log::Warning("Preference \"" + key + "\" holds " + value.dump() +
                     ", which is beyond the float range; read as " + Json(read.value).dump());
    return read.value;
}
} // namespace

PlayerPrefsStore::PlayerPrefsStore(std::string fileName) : _fileName(std::move(fileName)) {
    Load();
}

void PlayerPrefsStore::Load() {
    FileRead read = DataFiles::Read(_fileName);
    // No file is the normal first start: the store stays empty and is not marked as damaged.
    if (read.outcome == FileRead::Outcome::Missing)
        return;
    if (read.IsRefused())
        return KeepDamagedFile(read.reason);
    Json doc;
    try {
        doc = ParseJson(read.text);
    } catch (const std::exception& e) {
        return KeepDamagedFile(e.what());
    }
    if (!doc.is_object())
        return KeepDamagedFile(std::string("holds ") + doc.type_name() + ", not an object of entries");
    for (auto& [key, entry] : doc.items()) {
        // Each entry has its own try, so one bad entry costs only itself and the rest still load.
        try {
            _values[key] = ReadEntry(key, entry);
        } catch (const std::exception& e) {
            _loadedDamaged = true;
            Log::Warning("Preference '" + key + "' in " + _fileName + " is damaged (" + e.what() +
                         "); left out");
        }
    }
}

PlayerPrefsStore::Value PlayerPrefsStore::ReadEntry(const std::string& key, const Json& entry) {
    if (!entry.is_object())
        throw std::runtime_error(std::string("holds ") + entry.type_name() + ", not an entry");
    const std::string type = entry.at("type").get<std::string>();
    const Json& value = entry.at("value");
    if (type == "int")
        return StoredInt(key, value);
    if (type == "float")
        return StoredFloat(key, value);
    if (type == "string")
        return value.get<std::string>();
    throw std::runtime_error("unknown type '" + type + "'");
}

void PlayerPrefsStore::KeepDamagedFile(const std::string& why) {
    _values.clear();
    _loadedDamaged = true;
    // The damaged file stays in place until its replacement is on disk: while it is
    // there, the next start knows the game ran before. A second link keeps it beside;
    // what cannot be linked (a folder) is moved there by the write that replaces it.
    std::error_code ec;
    std::string keptAs;
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(DataFiles::FullPath(_fileName), ec)))
        keptAs = DataFiles::KeepCopyAside(_fileName);
    if (keptAs.empty())
        keptAs = _movingAsideTo = DataFiles::FreeAsideName(_fileName);
    Log::Warning("Preferences file " + _fileName + " is damaged (" + why + "); kept it as " + keptAs +
                 " and started with default preferences");
}

bool PlayerPrefsStore::HasKey(std::string_view key) const {
    return _values.find(key) != _values.end();
}

// The stored type must match exactly: a key set with SetFloat gives the default here, even if it
// holds 3.0. The other getters follow the same rule.
int PlayerPrefsStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end())
        return defaultValue;
    if (auto* v = std::get_if<int>(&it->second))
        return *v;
    return defaultValue;
}

float PlayerPrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end())
        return defaultValue;
    if (auto* v = std::get_if<float>(&it->second))
        return *v;
    return defaultValue;
}

std::string PlayerPrefsStore::GetString(std::string_view key, const std::string& defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end())
        return defaultValue;
    if (auto* v = std::get_if<std::string>(&it->second))
        return *v;
    return defaultValue;
}

// Replaces an existing value even if its type differs. _dirty is raised without comparing, so
// setting an equal value still leads to a write.
void PlayerPrefsStore::Put(std::string_view key, Value value) {
    if (auto it = _values.find(key); it != _values.end())
        it->second = std::move(value);
    else
        _values.emplace(std::string(key), std::move(value));
    _dirty = true;
}

void PlayerPrefsStore::SetInt(std::string_view key, int value) {
    Put(key, value);
}

void PlayerPrefsStore::SetFloat(std::string_view key, float value) {
    // ReadEntry would refuse such a value on the next load, so it is stopped here and the previous
    // value stays.
    if (!std::isfinite(value)) {
        Log::Warning("Preference '" + std::string(key) + "' was not set: the value is not a finite number");
        return;
    }
    Put(key, value);
}

void PlayerPrefsStore::SetString(std::string_view key, const std::string& value) {
    Put(key, value);
}

void PlayerPrefsStore::DeleteKey(std::string_view key) {
    if (auto it = _values.find(key); it != _values.end()) {
        // Deleting an absent key leaves _dirty as it was and causes no write.
        _values.erase(it);
        _dirty = true;
    }
}

void PlayerPrefsStore::DeleteAll() {
    _values.clear();
    _dirty = true;
}

bool PlayerPrefsStore::Save() {
    if (!_dirty)
        return true;
    Json doc = Json::object();
    for (const auto& [key, value] : _values) {
        if (auto* i = std::get_if<int>(&value))
            doc[key] = {{"type", "int"}, {"value", *i}};
        else if (auto* f = std::get_if<float>(&value))
            doc[key] = {{"type", "float"}, {"value", *f}};
        else
            doc[key] = {{"type", "string"}, {"value", std::get<std::string>(value)}};
    }
    try {
        DataFiles::WriteAllText(_fileName, DumpJson(doc, 1), _movingAsideTo);
    } catch (const std::exception& e) {
        Log::Error(std::string("Saving preferences failed: ") + e.what());
        return false;
    }
    _movingAsideTo.clear();
    _dirty = false;
    return true;
}

namespace {
PlayerPrefsStore& Store() {
    // Asked for on each call and not kept, so the functions below follow whichever engine is
    // current.
    return Engine::Instance().Prefs();
}
} // namespace

bool PlayerPrefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}
int PlayerPrefs::GetInt(std::string_view key, int d) {
    return Store().GetInt(key, d);
}
float PlayerPrefs::GetFloat(std::string_view key, float d) {
    return Store().GetFloat(key, d);
}
std::string PlayerPrefs::GetString(std::string_view key, const std::string& d) {
    return Store().GetString(key, d);
}
void PlayerPrefs::SetInt(std::string_view key, int v) {
    Store().SetInt(key, v);
}
void PlayerPrefs::SetFloat(std::string_view key, float v) {
    Store().SetFloat(key, v);
}
void PlayerPrefs::SetString(std::string_view key, const std::string& v) {
    Store().SetString(key, v);
}
void PlayerPrefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
    Store().DeleteAll();
}
bool PlayerPrefs::Save() {
    return Store().Save();
}
bool PlayerPrefs::LoadedDamaged() {
    return Store().LoadedDamaged();
}

} // namespace engine
