#pragma once
#include <string>

namespace Ostrel {

// Decrypts the SDK key list. The key and IV are settings of the build, not code:
// "OstrelGames/EncryptionSettings" ({"key": 32 upper-case letters and digits,
// "iv": 16 decimal digits}), overridden by the environment variables below.
class Encryption {
public:
    static constexpr const char* SettingsPath = "OstrelGames/EncryptionSettings";
    static constexpr const char* KeyVariable = "OSTREL_KEYLIST_KEY";
    static constexpr const char* IvVariable = "OSTREL_KEYLIST_IV";

    // Throw std::runtime_error when unset or malformed (the text says which, never the value).
    static std::string key();
    static std::string iv();

    // Base64 text -> decrypted text. Throws sdk::CryptoError for bad Base64, bad
    // padding or a wrong key; the message never holds decrypted bytes.
    static std::string AESDecryption(const std::string& inputData);
    // The reverse, for tools and tests.
    static std::string AESEncryption(const std::string& plainText);
};

} // namespace Ostrel
