/*
 * Loads and releases the toolkit's settings asset, converts it to and from JSON, and answers key
 * lookups from the encrypted list it points to. The asset itself lives in SettingsHolder, while
 * the list is a separate text asset named by _textKeys. A lookup runs the full path each time:
 * load the text, decrypt it, parse it, collect the pairs, then pick one name. Each failing stage
 * throws its own message, built without the decrypted content.
 */
#include "OstrelToolKit/Runtime/Data/SDKSettings.h"

#include <openssl/crypto.h>

#include <stdexcept>

#include "OstrelToolKit/Runtime/Core/Utils/Encryption.h"
#include "OstrelToolKit/Runtime/Core/Utils/OstrelGamesLoger.h"
#include "OstrelToolKit/Runtime/Data/SettingsHolder.h"

namespace Ostrel {
namespace {
// Wipes the decrypted list when the lookup is done.
struct Wiped {
    std::string text;
    // OPENSSL_cleanse is used because a compiler may drop a plain overwrite of memory that is
    // about to be freed.
    ~Wiped() { OPENSSL_cleanse(text.data(), text.size()); }
};

// An absent name leaves the field as it was, so a partial asset keeps the defaults of a fresh
// object.
template <class T> void Read(const engine::Json& j, const char* name, T& field) {
    if (auto it = j.find(name); it != j.end())
        field = it->get<T>();
}
} // namespace

std::shared_ptr<SDKSettings> SDKSettings::Instance() {
    return SettingsHolder<SDKSettings>::Get();
}

void SDKSettings::SetInstance(std::shared_ptr<SDKSettings> value) {
    if (value)
        return;
    // Checked first because Get would load the asset merely to release it.
    if (SettingsHolder<SDKSettings>::IsHeld()) {
        // The list's path is stored in the held asset, so it must be read before Release drops
        // that asset.
        auto held = SettingsHolder<SDKSettings>::Get();
        if (!held->_textKeys.empty())
            engine::Resources::Unload(held->_textKeys);
    }
    SettingsHolder<SDKSettings>::Release();
}

bool SDKSettings::IsLoaded() {
    return SettingsHolder<SDKSettings>::IsHeld();
}

std::map<std::string, std::string> SDKSettings::Decrypt() const {
    std::map<std::string, std::string> keys;
    if (_textKeys.empty())
        return keys;
    auto cipherText = engine::Resources::LoadText(_textKeys);
    // Every failure names the asset, so that a tester knows which file to look at.
    const std::string list = "the SDK key list '" + _textKeys + "'";
    if (!cipherText)
        throw std::runtime_error(list + " is missing or cannot be read");
    // Declared outside the try block so that parsing can still use the text; its destructor runs
    // on return and on every throw below.
    Wiped plain;
    try {
        plain.text = Encryption::AESDecryption(*cipherText);
    } catch (const std::exception& e) {
        throw std::runtime_error(list + " does not decrypt: " + e.what());
    }
    // Parse errors would quote the decrypted text, so they are replaced by our own.
    engine::Json json;
    try {
        json = engine::ParseJson(plain.text);
    } catch (const std::exception&) {
        throw std::runtime_error(list + " does not decrypt to JSON");
    }
    Keys pairs;
    try {
        for (const auto& entry : json.at("keys"))
            pairs.keys.push_back(entry.get<KeyNamePair>());
    } catch (const std::exception&) {
        throw std::runtime_error(list + " is not of the form {\"keys\":[{\"_keyName\",\"_key\"}]}");
    }
    for (auto& pair : pairs.keys) {
        if (keys.count(pair._keyName)) {
            // Wipes all pairs, including those the loop has not reached yet, before the throw
            // abandons them.
            for (auto& p : pairs.keys)
                OPENSSL_cleanse(p._key.data(), p._key.size());
            throw std::runtime_error(list + " holds the key name '" + pair._keyName + "' twice");
        }
        // The map takes its copy before the pair is wiped; the other order would store zero bytes.
        keys.emplace(pair._keyName, pair._key);
        OPENSSL_cleanse(pair._key.data(), pair._key.size());
    }
    return keys;
}

std::string SDKSettings::GetKey(const std::string& keyName) const {
    auto keys = Decrypt();
    auto it = keys.find(keyName);
    // A listed name whose key is empty also returns empty text, but without this log line.
    if (it == keys.end()) {
        OstrelGamesLoger::DebugLog("No such key name as = " + keyName);
        return "";
    }
    return it->second;
}

void to_json(engine::Json& j, const SDKSettings::KeyNamePair& p) {
    j = {{"_keyName", p._keyName}, {"_key", p._key}};
}

void from_json(const engine::Json& j, SDKSettings::KeyNamePair& p) {
    // Both members are required: a pair lacking either throws here, which Decrypt reports as a
    // wrong form.
    p._keyName = j.at("_keyName").get<std::string>();
    p._key = j.at("_key").get<std::string>();
}

void to_json(engine::Json& j, const SDKSettings& s) {
    j = {{"_textKeys", s._textKeys},
         {"_adsSettings", s._adsSettings},
         {"_userConcentSettings", s._userConcentSettings},
         {"_rateUsSettings", s._rateUsSettings},
         {"_remoteConfigSettings", s._remoteConfigSettings},
         {"_loadingScreenSettings", s._loadingScreenSettings},
         {"isAmazon", s.isAmazon}};
}

void from_json(const engine::Json& j, SDKSettings& s) {
    Read(j, "_textKeys", s._textKeys);
    Read(j, "_adsSettings", s._adsSettings);
    Read(j, "_userConcentSettings", s._userConcentSettings);
    Read(j, "_rateUsSettings", s._rateUsSettings);
    Read(j, "_remoteConfigSettings", s._remoteConfigSettings);
    Read(j, "_loadingScreenSettings", s._loadingScreenSettings);
    Read(j, "isAmazon", s.isAmazon);
}

} // namespace Ostrel
