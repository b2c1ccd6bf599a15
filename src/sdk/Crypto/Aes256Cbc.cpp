#include "sdk/Crypto/Aes256Cbc.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <memory>
#include <vector>

namespace sdk {
namespace {
struct CipherContext {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    ~CipherContext() { EVP_CIPHER_CTX_free(ctx); }
};

void CheckSizes(const std::string& key, const std::string& iv) {
    if (key.size() != Aes256Cbc::KeySize)
        throw CryptoError("the AES key must be 32 bytes");
    if (iv.size() != Aes256Cbc::IvSize)
        throw CryptoError("the AES initialisation vector must be 16 bytes");
}

const unsigned char* Bytes(const std::string& s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

// Wipes what it holds unless released, so a failed decryption leaves no plain text behind.
struct Buffer {
    std::vector<unsigned char> bytes;
    explicit Buffer(std::size_t size) : bytes(size) {}
    ~Buffer() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
};
} // namespace

std::string Aes256Cbc::Encrypt(const std::string& plain, const std::string& key, const std::string& iv) {
    CheckSizes(key, iv);
    CipherContext c;
    if (!c.ctx || EVP_EncryptInit_ex(c.ctx, EVP_aes_256_cbc(), nullptr, Bytes(key), Bytes(iv)) != 1)
        throw CryptoError("AES encryption could not start");
    Buffer out(plain.size() + IvSize);
    int written = 0, last = 0;
    if (EVP_EncryptUpdate(c.ctx, out.bytes.data(), &written, Bytes(plain), static_cast<int>(plain.size())) !=
            1 ||
        EVP_EncryptFinal_ex(c.ctx, out.bytes.data() + written, &last) != 1)
        throw CryptoError("AES encryption failed");
    return std::string(reinterpret_cast<const char*>(out.bytes.data()),
                       static_cast<std::size_t>(written + last));
}

std::string Aes256Cbc::Decrypt(const std::string& cipher, const std::string& key, const std::string& iv) {
    CheckSizes(key, iv);
    if (cipher.empty() || cipher.size() % IvSize != 0)
        throw CryptoError("the cipher text is not a whole number of AES blocks");
    CipherContext c;
    if (!c.ctx || EVP_DecryptInit_ex(c.ctx, EVP_aes_256_cbc(), nullptr, Bytes(key), Bytes(iv)) != 1)
        throw CryptoError("AES decryption could not start");
    Buffer out(cipher.size() + IvSize);
    int written = 0, last = 0;
    if (EVP_DecryptUpdate(c.ctx, out.bytes.data(), &written, Bytes(cipher),
                          static_cast<int>(cipher.size())) != 1)
        throw CryptoError("AES decryption failed");
    if (EVP_DecryptFinal_ex(c.ctx, out.bytes.data() + written, &last) != 1)
        throw CryptoError("the cipher text does not decrypt with valid padding (wrong key or damaged list)");
    return std::string(reinterpret_cast<const char*>(out.bytes.data()),
                       static_cast<std::size_t>(written + last));
}

} // namespace sdk
