#pragma once
#include <string>

#include "sdk/Crypto/Base64.h"

namespace sdk {

// AES with a 256-bit key in CBC mode with PKCS#7 padding, on OpenSSL's block cipher.
// Errors never carry key or plain-text bytes.
class Aes256Cbc {
public:
    static constexpr std::size_t KeySize = 32;
    static constexpr std::size_t IvSize = 16;

    // Throw CryptoError for a key or IV of the wrong size.
    static std::string Encrypt(const std::string& plain, const std::string& key, const std::string& iv);
    // Throws CryptoError when the cipher text does not decrypt with valid padding.
    static std::string Decrypt(const std::string& cipher, const std::string& key, const std::string& iv);
};

} // namespace sdk
