/*
 * Converts between plain text and Base64-wrapped AES-256-CBC ciphertext. Each call looks up the
 * key and IV again through Setting, checks their form and then hands them to the cipher. A missing
 * or malformed setting stops the operation with an exception.
 */
#include "OstrelToolKit/Runtime/Core/Utils/Encryption.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/Resources.h"
#include "sdk/Crypto/Aes256Cbc.h"
#include "sdk/Crypto/Base64.h"

namespace Ostrel {
namespace {
// The environment wins over the settings file, so a build or a player can swap the pair.
std::string Setting(const char* variable, const char* field) {
    // An empty variable counts as unset. Key and IV are looked up separately, so one may come from
    // the environment and the other from the file.
    if (const char* value = std::getenv(variable); value && *value)
        return value;
    const engine::Json* settings = engine::Resources::LoadJson(Encryption::SettingsPath);
    if (!settings || !settings->is_object())
        throw std::runtime_error(std::string("no key-list ") + field + ": set " + variable + " or " +
                                 Encryption::SettingsPath);
    auto it = settings->find(field);
    if (it == settings->end() || !it->is_string())
        throw std::runtime_error(std::string("no key-list ") + field + " in " + Encryption::SettingsPath);
    return it->get<std::string>();
}

bool IsKeyText(const std::string& text) {
    // Length is compared in bytes; lower-case letters are refused, not converted.
    if (text.size() != sdk::Aes256Cbc::KeySize)
        return false;
    for (char c : text)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

bool IsIvText(const std::string& text) {
    if (text.size() != sdk::Aes256Cbc::IvSize)
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}
} // namespace

std::string Encryption::key() {
    auto value = Setting(KeyVariable, "key");
    // Checked after the lookup, so an environment value must meet the same rule as the file's.
    if (!IsKeyText(value))
        throw std::runtime_error("the key-list key must be 32 upper-case letters and digits");
    return value;
}

std::string Encryption::iv() {
    auto value = Setting(IvVariable, "iv");
    if (!IsIvText(value))
        throw std::runtime_error("the key-list initialisation vector must be 16 decimal digits");
    return value;
}

std::string Encryption::AESDecryption(const std::string& inputData) {
    // C++ does not fix the order in which these arguments are evaluated, so with both bad Base64
    // and a bad key either error may surface.
    return sdk::Aes256Cbc::Decrypt(sdk::Base64::Decode(inputData), key(), iv());
}

std::string Encryption::AESEncryption(const std::string& plainText) {
    return sdk::Base64::Encode(sdk::Aes256Cbc::Encrypt(plainText, key(), iv()));
}

} // namespace Ostrel
